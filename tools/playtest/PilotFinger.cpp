/*
 * Turns wishes about the finger into single touches, each cut to what one step allows.
 */
#include "PilotFinger.h"

#include "Player.h"
#include "host/Services.h"
#include "scene/Director.h"

namespace lw::playtest {
namespace {

constexpr float kSmallestMove = 0.5f;

Point oneStepOf(Point way) {
    const float length = way.length();
    return length > PilotFinger::kSpeed ? way * (PilotFinger::kSpeed / length) : way;
}

}  // namespace

void PilotFinger::goTo(Point place, bool mayLand) {
    if (mIsDown) return lift();
    // On first use the finger is already at the place, so it can land at once.
    const Point from = mPlace.value_or(place);
    mPlace = from + oneStepOf(place - from);
    // A place 30 points away takes three calls: 12, 24, then the landing.
    mIsDown = mayLand && distance(from, place) <= kSpeed;
    mIsDown ? mPlayer.touchDown(*mPlace) : mPlayer.step();
}

void PilotFinger::slide(Point way) {
    if (!mIsDown || !mPlace || way.length() < kSmallestMove) return mPlayer.step();
    const Point next = *mPlace + oneStepOf(way);
    // mPlace is still the last point inside, so the touch ends there.
    if (!Rect::of(director().winSize()).contains(next)) return lift();
    mPlace = next;
    mPlayer.touchMove(next);
}

void PilotFinger::lift() {
    if (!mIsDown || !mPlace) return mPlayer.step();
    mIsDown = false;
    mPlayer.touchUp(*mPlace);
}

}  // namespace lw::playtest
