// The content places things in the cells of a grid over the window, so that a level fits any screen.
#pragma once

#include "core/Geometry.h"

namespace lw::game {

struct Grid {
    float columns;
    float rows;

    /// A cell in points.
    Point toPoints(Point cell) const;

    // The same for the centre of a picture, with the four values that mean an edge: 0.5 and 99 put the
    // picture just inside the near and the far edge, -1 and 100 put its centre `beyond` times its size
    // outside them.
    float placeX(float column, float pictureWidth, float beyond) const;
    float placeY(float row, float pictureHeight, float beyond) const;
};

/// Monster paths of kinds 1 to 4.
constexpr Grid kCoarseGrid{12, 18};
/// Entrances, patrols, boss routes and the spots of special attacks.
constexpr Grid kFineGrid{40, 60};

}  // namespace lw::game
