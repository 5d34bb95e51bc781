// The pilot's judgement. It tries a few dozen straight moves in its head, against where it expects the
// dangers to be, and takes the one that best combines safety, a line of fire and falling drops.
#pragma once

#include "PilotSight.h"

namespace lw::playtest {

struct Situation {
    Rect field;           // where the hero can be
    Point hero;           // now
    Point lastGoal;       // it does not change its mind for nothing
    float speed = 0;      // of the hero, in points a step
    float glanceAge = 0;  // steps
    bool isShielded = false;
};

/// Where the hero should go.
Point chooseGoal(const Glance& glance, const Situation& situation);

}  // namespace lw::playtest
