/*
 * Cuts the picture and the panel into three columns and three rows at matching borders, then draws
 * each piece of picture into its counterpart. Corners keep their size, edges stretch one way and
 * the middle both ways.
 */
#include "ui/Panel.h"

#include <algorithm>
#include <array>

#include "render/Renderer.h"

namespace lw {
namespace {

/// The four cuts across a length that starts at `from`.
std::array<float, 4> cuts(float from, float length, float border) {
    // Borders never cross: a length of 10 with a border of 8 is cut at 0, 5, 5 and 10, which
    // leaves no middle.
    border = std::min(border, length / 2);
    return {from, from + border, from + length - border, from + length};
}

}  // namespace

Panel::Panel(SpriteFrame* picture, float border) : mPicture(picture), mBorder(border) {
    setAnchor({0.5f, 0.5f});
    if (picture) setContentSize(picture->size());
}

void Panel::draw(Renderer& renderer, const DrawState& state) const {
    if (!mPicture) return;
    const Rect pixels = mPicture->pixels();
    // Points to pixels: a picture 40 points and 80 pixels wide turns a border of 6 into 12.
    const float borderPixels = mBorder * pixels.width / mPicture->size().width;
    const auto u = cuts(pixels.x, pixels.width, borderPixels);
    const auto v = cuts(pixels.y, pixels.height, borderPixels);  // from the top
    const auto x = cuts(0, contentSize().width, mBorder);
    const auto y = cuts(0, contentSize().height, mBorder);  // from the bottom

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Rows count from the bottom but `v` from the top, so row 0 takes v[2] to v[3].
            const Rect source{u[column], v[2 - row], u[column + 1] - u[column], v[3 - row] - v[2 - row]};
            const Rect place{x[column], y[row], x[column + 1] - x[column], y[row + 1] - y[row]};
            if (place.width > 0 && place.height > 0)
                renderer.draw(mPicture->texture(), source, place, state, color());
        }
    }
}

}  // namespace lw
