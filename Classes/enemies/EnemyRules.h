// The rules that every kind of enemy shares: its clock, how it hurts the hero, and when a boss's weapons go.
#pragma once

#include "core/Geometry.h"

namespace lw {
class Renderer;
}

namespace lw::game {

class UnitSprite;

/// The content counts time in ticks of this many seconds.
constexpr float kTick = 0.1f;
constexpr int kTicksPerSecond = 10;

/// The enemy hit test. True if `box`, in the world, meets a hero who is neither hurt nor protected. He then
/// loses `damage` hit points, unless he has none left to lose. An empty box meets nobody.
bool strikeHero(const Rect& box, int damage);

/// There is no boss, or its phase has run out of hit points: whatever it has fired clears itself.
bool isBossOut();

/// Whether the centre of a bullet has left the window.
bool hasLeftWindow(Point point);

/// Draws its hit box in grey, while GameConfig's debugging switch `getIsDraw` is on.
void outlineHitBox(Renderer& renderer, const UnitSprite& unit);

}  // namespace lw::game
