// Turns real time into whole steps, sixty to the second whatever the display's rate.
#pragma once

#include <chrono>

#include "core/Step.h"

namespace lw {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// After a stall the game catches up this many steps at most, and forgets the rest.
    static constexpr int kMostStepsAtOnce = 4;

    explicit FramePacer(Clock::time_point now) : mNextStep(now) {}

    /// How many steps to run now.
    int takeDueSteps(Clock::time_point now) {
        if (now < mNextStep) return 0;
        const auto due = (now - mNextStep) / kStep + 1;
        if (due > kMostStepsAtOnce) {
            mNextStep = now + kStep;
            return kMostStepsAtOnce;
        }
        mNextStep += due * kStep;
        return static_cast<int>(due);
    }

    /// The host sleeps until then.
    Clock::time_point nextStep() const { return mNextStep; }

private:
    static constexpr Clock::duration kStep = Clock::duration(std::chrono::seconds(1)) / kStepsPerSecond;

    Clock::time_point mNextStep;
};

}  // namespace lw
