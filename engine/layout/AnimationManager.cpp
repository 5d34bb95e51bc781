/*
 * Plays a timeline as a Playback action that shows the clip at the elapsed time, fires the cues
 * that are due and at the end starts the following timeline, if one is named. Each start first
 * resets the animated properties to values recorded at construction, so nothing carries over from
 * the timeline before.
 */
#include "layout/AnimationManager.h"

#include <algorithm>
#include <set>

#include "core/Log.h"
#include "core/Step.h"
#include "host/Services.h"
#include "services/Package.h"

namespace lw {

/// Owns the manager, so that a timeline plays on although nobody else keeps it.
class AnimationManager::Playback : public Action {
public:
    Playback(AnimationManager& manager, const Timeline& timeline) : mManager(&manager), mTimeline(timeline) {}

private:
    Leftover onAdvance(Node& /*root*/, double /*seconds*/) override {
        const double reached = elapsed() + kTimeTolerance;
        mTimeline.clip.show(std::min(static_cast<float>(elapsed()), mTimeline.length));
        // The tolerance makes a cue at 0.1f due when elapsed() is 0.1, although the float is
        // slightly larger.
        while (mNextCue < mTimeline.cues.size() && mTimeline.cues[mNextCue].time <= reached) {
            mTimeline.cues[mNextCue++].callback();
            // A callback may have stopped this action, for instance by running another timeline;
            // going on would then clear that one's name.
            if (!isRunning()) return std::nullopt;
        }
        if (reached < mTimeline.length) return std::nullopt;

        mManager->mRunning.clear();
        if (!mTimeline.next.empty()) mManager->runTimeline(mTimeline.next);
        return 0;
    }

    RefPtr<AnimationManager> mManager;
    // Refers into the manager's map, which mManager keeps alive.
    const Timeline& mTimeline;
    std::size_t mNextCue = 0;
};

AnimationManager::AnimationManager(std::string file, Node& root, std::map<std::string, Timeline> timelines)
    : mFile(std::move(file)), mRoot(&root), mTimelines(std::move(timelines)) {
    std::set<std::pair<const Node*, const Property*>> seen;
    for (const auto& [name, timeline] : mTimelines) {
        for (const Track& track : timeline.clip.tracks()) {
            // Timelines may share a property of a node; one base value for each pair is enough.
            if (!seen.emplace(track.node, track.property).second) continue;
            mBaseValues.push_back({track.node, track.property, track.property->get(*track.node)});
        }
    }
}

void AnimationManager::runTimeline(const std::string& name) {
    const auto found = mTimelines.find(name);
    if (found == mTimelines.end())
        return package().reportMissing(formatted("the timeline \"%s\" in %s", name, mFile));
    if (!mRoot) return;

    mRoot->stopAction(mPlayback);
    for (const auto& [node, property, value] : mBaseValues) {
        if (node) property->set(*node, value);
    }
    found->second.clip.show(0);
    mRunning = name;
    mPlayback = mRoot->runAction(make<Playback>(*this, found->second));
}

}  // namespace lw
