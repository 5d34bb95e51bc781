// Something that happens to a node over time. Actions.h has the ready-made ones; derive from
// IntervalAction for another.
//
// An action starts when it is first advanced, and takes its starting values from the node then. One that
// has finished starts anew if it is advanced again.
#pragma once

#include <functional>
#include <optional>

#include "core/Ref.h"

namespace lw {

class Node;

class Action : public Ref {
public:
    /// Empty while the action goes on; when it finishes, the seconds that it did not need.
    using Leftover = std::optional<double>;

    Leftover advance(Node& target, double seconds);
    void stop();

    /// Told by `Node::runAction`, long before a late member of a sequence starts.
    virtual void willRunOn(Node& /*target*/) {}

protected:
    virtual void onStart(Node& /*target*/) {}
    virtual Leftover onAdvance(Node& target, double seconds) = 0;
    /// At the action's end, or when it is stopped early.
    virtual void onStop(Node& /*target*/) {}

    /// Turns false in the middle of `onAdvance` if a call-back stops the action.
    bool isRunning() const { return mTarget != nullptr; }
    /// Seconds since the start, those being advanced included.
    double elapsed() const { return mElapsed; }

private:
    Node* mTarget = nullptr;  // it owns the action while this is set
    double mElapsed = 0;
};

/// An action of a fixed duration.
class IntervalAction : public Action {
public:
    /// Bends the progress: `curve` maps 0 to 0 and 1 to 1.
    void setEasing(std::function<float(float)> curve) { mEasing = std::move(curve); }
    float duration() const { return mDuration; }

protected:
    explicit IntervalAction(float seconds) : mDuration(seconds) {}

    /// `progress` runs from 0 to 1, and is exactly 1 in the last call.
    virtual void update(Node& target, float progress) = 0;

private:
    Leftover onAdvance(Node& target, double seconds) final;

    std::function<float(float)> mEasing;
    float mDuration;
};

/// A change by some amount, which the opposite change undoes.
class ReversibleAction : public IntervalAction {
public:
    virtual ReversibleAction* reverse() const = 0;

protected:
    using IntervalAction::IntervalAction;
};

}  // namespace lw
