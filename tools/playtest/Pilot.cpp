#include "Pilot.h"

#include <algorithm>

#include "PilotPlan.h"
#include "Player.h"
#include "Stage.h"
#include "battle/Hero.h"
#include "core/Step.h"
#include "data/GameConfig.h"
#include "data/Globals.h"
#include "host/Services.h"
#include "scene/Director.h"
#include "ui/Button.h"

namespace lw::playtest {
namespace {

using game::mHero;

constexpr int kReactionSteps = stepsIn(0.2);
constexpr int kGlanceSteps = 4;
constexpr int kReadingSteps = stepsIn(1);  // for a line of dialogue

// How the hero follows the finger.
constexpr float kSteeringGain = 1.2f;
constexpr float kSideMargin = 40;
constexpr float kBottomMargin = 80;
constexpr float kTopMargin = 120;

// It transforms on its last hit point under heavy fire, and when a boss fight drags on.
constexpr std::size_t kHeavyFire = 15;
constexpr int kBossPatienceSteps = stepsIn(60);
constexpr int kSureShieldSteps = stepsIn(5.8);  // the cut-in and the shortest form, less time to get clear

Rect field() {
    const Size window = director().winSize();
    return {kSideMargin, kBottomMargin, window.width - 2 * kSideMargin,
            window.height - kBottomMargin - kTopMargin};
}

/// As the HUD shows them.
int hitPoints() {
    return game::gameConfig().getHeroHpValue();
}

Outcome outcomeOf(Overlay overlay) {
    switch (overlay) {
        case Overlay::Victory: return Outcome::Won;
        case Overlay::RevivePrompt: return Outcome::Lost;
        case Overlay::Tutorial: return Outcome::Tutorial;
        default: return Outcome::Time;
    }
}

/// The transformation button, if it is lit and its badge shows an item.
const Button* readyTransformButton() {
    if (game::GameData::getDataByKey(game::KEY_TRANSFORM_ITEMS) < 1) return nullptr;
    const Button* button = findButton("mRegrationClicked");
    return button && button->isEnabled() ? button : nullptr;
}

}  // namespace

const char* nameOf(Outcome outcome) {
    constexpr const char* kNames[] = {"won", "lost", "tutorial", "time"};
    return kNames[static_cast<int>(outcome)];
}

Flight Pilot::fly(double seconds) {
    const int allowed = static_cast<int>((seconds + kTimeTolerance) * kStepsPerSecond);
    // What it saw before somebody else let time pass is of no use.
    if (!mGlances.empty() && mPlayer.now() - mGlances.back().step > kGlanceSteps) mGlances.clear();

    Flight flight;
    for (; flight.steps < allowed - 1; ++flight.steps) {
        if (mGlances.empty() || mPlayer.now() - mGlances.back().step >= kGlanceSteps) glance(flight);
        if (flight.outcome != Outcome::Time) break;
        const int before = hitPoints();
        act();
        if (mHero && hitPoints() < before) ++flight.hits;
    }
    if (mFinger.isDown() || (flight.outcome == Outcome::Time && allowed > 0)) {
        mFinger.lift();
        ++flight.steps;
    }
    if (std::exchange(mIsTapping, false)) mTap.reset();
    flight.outcome = outcomeOf(PilotSight().look(mPlayer.now()).overlay);
    return flight;
}

void Pilot::glance(Flight& flight) {
    const Glance& latest = mGlances.emplace_back(mSight.look(mPlayer.now()));
    flight.outcome = outcomeOf(latest.overlay);
    if (latest.hasBoss && latest.overlay == Overlay::None) flight.bossSteps += kGlanceSteps;
    if (flight.outcome != Outcome::Time) return mGlances.clear();
    if (mPlayer.now() - mGlances.front().step < kReactionSteps) return;
    decide(mGlances.front());
    mGlances.pop_front();
}

void Pilot::decide(const Glance& seen) {
    const long now = mPlayer.now();
    const bool wasReading = std::exchange(mIsReading, seen.overlay == Overlay::Dialogue);
    if (!seen.hasBoss || mIsReading) mBossPatienceEnd = now + kBossPatienceSteps;

    if (mIsReading) {
        if (wasReading && now < mNextTap) return;
        if (wasReading) mTap = field().center();
        mNextTap = now + kReadingSteps;
        return;
    }
    if (!mHero || !Rect::of(director().winSize()).contains(mHero->position())) return mGoal.reset();

    if (const Button* button = wantsToTransform(seen) ? readyTransformButton() : nullptr) {
        mTap = button->worldBox().center();
        mBossPatienceEnd = now + kBossPatienceSteps;
    }
    const Point hero = mHero->position();
    mGoal = chooseGoal(seen, {.field = field(),
                              .hero = hero,
                              .lastGoal = mGoal.value_or(hero),
                              .speed = PilotFinger::kSpeed * kSteeringGain,
                              .glanceAge = static_cast<float>(now - seen.step),
                              .isShielded = now < mShieldEnd});
}

bool Pilot::wantsToTransform(const Glance& seen) const {
    const bool isInNeed = hitPoints() == 1 && seen.dangers.size() >= kHeavyFire;
    if (mTap || mPlayer.now() < mShieldEnd || !(isInNeed || mPlayer.now() >= mBossPatienceEnd)) return false;

    // The hero stands still while the finger is away.
    constexpr int kAwaySteps = stepsIn(0.8);
    constexpr Size kElbowRoom{70, 100};
    const Rect room = Rect::around(mHero->position(), kElbowRoom);
    return std::ranges::none_of(seen.dangers, [&](const Thing& danger) {
        for (int steps = kReactionSteps; steps <= kReactionSteps + kAwaySteps; steps += kGlanceSteps) {
            if (danger.boxAfter(static_cast<float>(steps)).intersects(room)) return true;
        }
        return false;
    });
}

void Pilot::act() {
    if (mIsTapping) {
        if (!mIsReading && readyTransformButton()) mShieldEnd = mPlayer.now() + kSureShieldSteps;
        mFinger.lift();
        mIsTapping = false;
        mTap.reset();
    } else if (mTap) {
        mFinger.goTo(*mTap, hasJustLooked());
        mIsTapping = mFinger.isDown();
    } else if (mIsReading || !mHero || !mGoal) {
        mFinger.lift();
    } else {
        steer();
    }
}

void Pilot::steer() {
    const Point hero = mHero->position();
    if (!mFinger.isDown()) {
        // From this grip the finger can take the hero anywhere without leaving the window.
        const Point grip = field().center() + (hero - field().center()) * (1 / kSteeringGain);
        return mFinger.goTo(grip, hasJustLooked());
    }
    const Point way = mGoal.value_or(hero) - hero;
    mFinger.slide(way * (1 / kSteeringGain));
    // A hero that does not follow is not in hand yet, or no longer.
    if (mHero && mHero->position() == hero && way.length() > 1) mGoal.reset();
}

/// It touches down only then, lest it tap away a text that it has not seen.
bool Pilot::hasJustLooked() const {
    return mGlances.back().step == mPlayer.now();
}

}  // namespace lw::playtest
