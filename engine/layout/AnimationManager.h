// Plays the named timelines of one layout file, one at a time. A timeline runs as an action on the file's
// root node, and so waits, pauses and stops with that node.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "actions/Action.h"
#include "layout/Clip.h"

namespace lw {

struct Timeline {
    struct Cue {
        float time;
        std::function<void()> callback;
    };

    Clip clip;
    std::vector<Cue> cues;  // by time
    float length = 0;
    std::string next;  // the timeline that follows, if any
};

class AnimationManager : public Ref {
public:
    /// Takes the nodes' present values as their base values.
    AnimationManager(std::string file, Node& root, std::map<std::string, Timeline> timelines);

    /// Stops the running timeline, returns everything that any timeline animates to its base value, and
    /// shows the first moment of this one at once. An unknown name is reported and changes nothing.
    void runTimeline(const std::string& name);

    /// Empty when none is running.
    const std::string& runningTimeline() const { return mRunning; }

private:
    class Playback;

    struct BaseValue {
        WeakPtr<Node> node;
        const Property* property;
        float value;
    };

    std::string mFile;
    WeakPtr<Node> mRoot;
    std::map<std::string, Timeline> mTimelines;
    std::vector<BaseValue> mBaseValues;
    WeakPtr<Action> mPlayback;
    std::string mRunning;
};

}  // namespace lw
