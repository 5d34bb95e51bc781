// The ready-made actions. Durations are seconds.
//
//     runAction(sequence(moveTo(1.0f, exit), call(this, &Hero::gameOver)));
#pragma once

#include <functional>
#include <vector>

#include "actions/Action.h"
#include "core/Geometry.h"
#include "render/SpriteFrame.h"

namespace lw {

// Motion. Each adds its own to wherever the node is, so several at once sum.

ReversibleAction* moveBy(float seconds, Point offset);
IntervalAction* moveTo(float seconds, Point destination);
/// A cubic curve; all three points are in the parent's space.
IntervalAction* bezierTo(float seconds, Point control1, Point control2, Point destination);
/// Through `offsets` from the starting point, an equal time for each leg. Tension 1 gives straight legs.
IntervalAction* cardinalSplineBy(float seconds, std::vector<Point> offsets, float tension);

// Shape and colour.

IntervalAction* scaleTo(float seconds, float scale);
IntervalAction* scaleTo(float seconds, float scaleX, float scaleY);
ReversibleAction* scaleBy(float seconds, float factor);
/// An axis whose factor is 1 is left to whoever else sets it.
ReversibleAction* scaleBy(float seconds, float factorX, float factorY);
ReversibleAction* rotateBy(float seconds, float degrees);
/// From transparent to opaque, whatever the node's opacity was.
IntervalAction* fadeIn(float seconds);
/// From opaque to transparent, whatever the node's opacity was.
IntervalAction* fadeOut(float seconds);
ReversibleAction* tintBy(float seconds, int red, int green, int blue);

/// Shows the frames in turn on a sprite and leaves the last one showing.
IntervalAction* animate(SpriteFrames frames, float secondsPerFrame);

IntervalAction* delay(float seconds);

/// Starts `action` slowly: its progress becomes progress ^ rate.
IntervalAction* easeIn(IntervalAction* action, float rate);

// Call-backs. They take no time, and keep `receiver` alive while they are pending.

Action* call(Ref* receiver, std::function<void()> work);

template <class T, class Method, class... Args>
requires std::is_member_function_pointer_v<Method> Action* call(T* receiver, Method method, Args... args) {
    return call(receiver, [=] { std::invoke(method, receiver, args...); });
}

// Combinations.

/// One after the other. Time left over by one goes to the next, so a long sequence does not drift.
Action* sequence(const std::vector<Action*>& actions);
/// All together, until the longest has finished.
Action* spawn(const std::vector<Action*>& actions);
Action* repeat(Action* action, int times);
Action* repeatForever(Action* action);
/// `action`, then its reverse.
Action* thereAndBack(ReversibleAction* action);

template <std::derived_from<Action>... Actions>
Action* sequence(Actions*... actions) {
    return sequence(std::vector<Action*>{actions...});
}

template <std::derived_from<Action>... Actions>
Action* spawn(Actions*... actions) {
    return spawn(std::vector<Action*>{actions...});
}

}  // namespace lw
