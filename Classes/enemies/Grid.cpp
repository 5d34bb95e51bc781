#include "enemies/Grid.h"

#include "data/Globals.h"

namespace lw::game {

namespace {

constexpr float kInsideNearEdge = 0.5f;
constexpr float kBeyondNearEdge = -1;
constexpr float kInsideFarEdge = 99;
constexpr float kBeyondFarEdge = 100;

float placeOnAxis(float value, float cells, float window, float picture, float beyond) {
    if (value == kInsideNearEdge) return picture / 2;
    if (value == kBeyondNearEdge) return -picture * beyond;
    if (value == kInsideFarEdge) return window - picture / 2;
    if (value == kBeyondFarEdge) return window + picture * beyond;
    return value * window / cells;
}

}  // namespace

Point Grid::toPoints(Point cell) const {
    return {cell.x * winSize.width / columns, cell.y * winSize.height / rows};
}

Point Grid::place(Point cell, Size picture, float beyond) const {
    return {placeOnAxis(cell.x, columns, winSize.width, picture.width, beyond),
            placeOnAxis(cell.y, rows, winSize.height, picture.height, beyond)};
}

}  // namespace lw::game
