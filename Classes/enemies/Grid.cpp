/*
 * Converts cells to points in proportion to the window, so that column 20 of 40 is the middle at
 * any width.
 */
#include "enemies/Grid.h"

#include "data/Globals.h"

namespace lw::game {

namespace {

constexpr float kInsideNearEdge = 0.5f;
constexpr float kBeyondNearEdge = -1;
constexpr float kInsideFarEdge = 99;
constexpr float kBeyondFarEdge = 100;

// The edge values are compared exactly and win over their meaning as cells. In a window of 400
// with a picture of 40, 0.5 gives 20 and 99 gives 380; with beyond at 1, -1 gives -40 and 100
// gives 440.
float placeOnAxis(float value, float cells, float window, float picture, float beyond) {
    if (value == kInsideNearEdge) return picture / 2;
    if (value == kBeyondNearEdge) return -picture * beyond;
    if (value == kInsideFarEdge) return window - picture / 2;
    if (value == kBeyondFarEdge) return window + picture * beyond;
    return value * window / cells;
}

}  // namespace

// No edge values apply here: 0.5 is simply half a cell.
Point Grid::toPoints(Point cell) const {
    return {cell.x * winSize.width / columns, cell.y * winSize.height / rows};
}

float Grid::placeX(float column, float pictureWidth, float beyond) const {
    return placeOnAxis(column, columns, winSize.width, pictureWidth, beyond);
}

float Grid::placeY(float row, float pictureHeight, float beyond) const {
    return placeOnAxis(row, rows, winSize.height, pictureHeight, beyond);
}

}  // namespace lw::game
