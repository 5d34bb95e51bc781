// A bot that plays a battle within a person's limits (docs/playtest.md): it acts on what it saw 0.2 s ago,
// and only through one finger. It aims, dodges, collects, transforms when in need and taps through dialogues.
#pragma once

#include <deque>

#include "PilotFinger.h"
#include "PilotSight.h"

namespace lw::playtest {

enum class Outcome { Won, Lost, Tutorial, Time };

/// "won", "lost", "tutorial" or "time".
const char* nameOf(Outcome outcome);

struct Flight {
    Outcome outcome = Outcome::Time;
    int steps = 0;
    int bossSteps = 0;  // those with a boss in sight and no dialogue
    int hits = 0;
};

class Pilot {
public:
    explicit Pilot(Player& player) : mPlayer(player), mFinger(player) {}

    /// Plays until a victory screen, the revive prompt or the tutorial is up, but for at most `seconds`.
    /// The finger is lifted at the end.
    Flight fly(double seconds);

private:
    void glance(Flight& flight);
    void decide(const Glance& seen);
    bool wantsToTransform(const Glance& seen) const;
    void act();
    void steer();
    bool hasJustLooked() const;

    Player& mPlayer;
    PilotSight mSight;
    PilotFinger mFinger;
    std::deque<Glance> mGlances;  // seen but not yet acted on, oldest first

    std::optional<Point> mGoal;
    std::optional<Point> mTap;  // what the finger is on its way to tap
    bool mIsTapping = false;    // it is down there
    bool mIsReading = false;

    // Times, in steps of the player's clock.
    long mNextTap = 0;
    long mShieldEnd = 0;
    long mBossPatienceEnd = 0;
};

}  // namespace lw::playtest
