/*
 * Carries an action from its start on a node through its steps to its stop, and passes on the time
 * left over.
 */
#include "actions/Action.h"

#include <algorithm>

#include "core/Step.h"

namespace lw {

Action::Leftover Action::advance(Node& target, double seconds) {
    if (!mTarget) {
        mTarget = &target;
        mElapsed = 0;
        onStart(target);
    }
    mElapsed += seconds;
    const Leftover leftover = onAdvance(target, seconds);
    // Tests for presence, so a leftover of 0 also finishes.
    if (leftover) stop();
    return leftover;
}

void Action::stop() {
    // Cleared first, so a `stop` from within `onStop` does nothing.
    if (Node* target = std::exchange(mTarget, nullptr)) onStop(*target);
}

Action::Leftover IntervalAction::onAdvance(Node& target, double /*seconds*/) {
    if (elapsed() + kTimeTolerance >= mDuration) {
        update(target, 1);
        return std::max(elapsed() - mDuration, 0.0);
    }
    const auto progress = static_cast<float>(elapsed() / mDuration);
    update(target, mEasing ? mEasing(progress) : progress);
    return std::nullopt;
}

}  // namespace lw
