// Jitters a node ever more strongly about its position, and puts it back when it ends or is stopped.
#pragma once

#include "actions/Action.h"
#include "core/Geometry.h"

namespace lw::game {

class ShakeAction : public IntervalAction {
public:
    /// The strength is the furthest, in points, that the node strays along an axis.
    static ShakeAction* create(float seconds, float strength) {
        return createWithStrength(seconds, strength, strength);
    }
    static ShakeAction* createWithStrength(float seconds, float strengthX, float strengthY) {
        return make<ShakeAction>(seconds, Point{strengthX, strengthY});
    }

    ShakeAction(float seconds, Point strength) : IntervalAction(seconds), mStrength(strength) {}

private:
    void onStart(Node& target) override;
    void update(Node& target, float progress) override;
    void onStop(Node& target) override;

    Point mStrength;
    Point mStart;
};

}  // namespace lw::game
