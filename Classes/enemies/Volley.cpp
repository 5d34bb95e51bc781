/*
 * Works out where each bullet of a package heads and how long it waits, from the package's numbers
 * and, for an aimed one, the hero's position at that moment.
 */
#include "enemies/Volley.h"

#include <algorithm>
#include <cmath>

#include "battle/Hero.h"
#include "data/Globals.h"
#include "enemies/EnemyRules.h"

namespace lw::game {

namespace {

constexpr double kUp = 90;
constexpr double kDown = 270;

double aimAtHero(Point source) {
    if (!mHero) return kDown;
    const Point way = mHero->position() - source;
    const double base = way.y < 0 ? kDown : kUp;
    if (way.x == 0) return base;

    const double offVertical = 90 - std::atan(std::abs(static_cast<double>(way.y) / way.x)) * 180 / kRoughPi;
    // Angles grow anticlockwise from the right. A hero equally far down and left is 45 off the
    // vertical, giving 270 - 45 = 225; down and right gives 315.
    const bool turnsClockwise = (way.y < 0) == (way.x < 0);
    return turnsClockwise ? base - offVertical : base + offVertical;
}

int offsetInFan(int count, int index, int step, Fan fan) {
    const int half = count / 2;
    if (fan == Fan::Centred || count % 2 != 0) return (index - half) * step;
    // An even fan leaves its centre empty: 4 bullets at step 10 get -5, -15, 5 and 15, where
    // Centred gives -20, -10, 0 and 10.
    return index < half ? -(index * step + step / 2) : (index - half) * step + step / 2;
}

}  // namespace

float Volley::heading(Shot shot, Point source, Fan fan) const {
    const double centre = package.isAimed == 1 ? aimAtHero(source) : package.radian;
    return static_cast<float>(centre + offsetInFan(package.bulletNumber, shot.index, package.angle, fan));
}

int Volley::delayTicks(Shot shot) const {
    int intervals = shot.group;
    // Type "d" starts with index 0, other sweeps with the last: of 5 bullets, index 4 then goes at
    // once and index 0 waits 4 intervals.
    if (isSweep()) intervals = package.bulletType == "d" ? shot.index : package.bulletNumber - 1 - shot.index;
    if (intervals == 0) return 0;
    const float ticks = static_cast<float>(intervals) * package.bullet_interval * kTicksPerSecond;
    // A short interval could round down to 0 and lose the wait, so it lasts at least one tick.
    return std::max(1, static_cast<int>(ticks));
}

}  // namespace lw::game
