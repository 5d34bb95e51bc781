// The quarters of the window that an object overlaps. Two objects that share none cannot meet, which spares
// most pairs of bullet and monster their hit boxes.
#pragma once

#include <cstdint>

#include "core/Geometry.h"

namespace lw::game {

class QuarterFlags {
public:
    enum Quarter : std::uint8_t { UpperLeft = 1, UpperRight = 2, LowerLeft = 4, LowerRight = 8 };

    /// For a picture of `size` centred on `center`. One that touches a middle line is on both sides of
    /// it; one that lies wholly beyond the left edge keeps the flags it had.
    void refresh(Point center, Size size, Size window);

    bool has(Quarter quarter) const { return (mQuarters & quarter) != 0; }
    void set(Quarter quarter, bool on) { mQuarters = on ? mQuarters | quarter : mQuarters & ~quarter; }
    bool sharesAnyWith(QuarterFlags other) const { return (mQuarters & other.mQuarters) != 0; }

private:
    unsigned mQuarters = 0;
};

}  // namespace lw::game
