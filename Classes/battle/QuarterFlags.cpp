/*
 * Sorts a picture's box into window quarters: a box across the vertical middle line may take both
 * sides, any other takes one side, which its height then narrows.
 */
#include "battle/QuarterFlags.h"

namespace lw::game {

void QuarterFlags::refresh(Point center, Size size, Size window) {
    constexpr unsigned kLeft = UpperLeft | LowerLeft;
    constexpr unsigned kRight = UpperRight | LowerRight;
    constexpr unsigned kUpper = UpperLeft | UpperRight;
    constexpr unsigned kLower = LowerLeft | LowerRight;

    const Rect box = Rect::around(center, size);
    const Point middle = window.center();
    const bool isBelow = box.top() < middle.y;
    const bool isAbove = box.y > middle.y;

    if (box.right() <= 0) return;
    if (box.x <= middle.x && box.right() >= middle.x) {
        mQuarters = (isBelow ? 0 : kUpper) | (isAbove ? 0 : kLower);
        return;
    }

    // Beyond the top or the bottom edge, it counts for the whole of its side.
    mQuarters = box.right() < middle.x ? kLeft : kRight;
    // In a window 800 high, a left-hand box with its top at 300 keeps only LowerLeft, while one
    // with its top at -10 keeps both left quarters.
    if (isBelow && box.top() > 0) mQuarters &= kLower;
    if (isAbove && box.y < window.height) mQuarters &= kUpper;
}

}  // namespace lw::game
