// One event of the one finger.
#pragma once

#include "core/Geometry.h"

namespace lw {

struct Touch {
    Point location;  // in the world
    Point delta;     // since the event before
    Point start;     // where the finger came down
};

}  // namespace lw
