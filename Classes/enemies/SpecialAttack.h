// The special attacks of the bosses, by the `SpecialAttackId` of the content.
#pragma once

namespace lw::game {

enum class SpecialAttack {
    Imprison = 1,       ///< Teleports, and sheds a column of hoops.
    ShockWave = 2,      ///< Bolts fall from marks along the top.
    TeleportLaser = 3,  ///< Teleports, and fires a beam straight down.
    FlashBombs = 4,     ///< Bombs that fly to a spot, wait and burst.
    OtherFlashBombs = 5,
    SpearWave = 6,  ///< A shock wave of spears.
    LaserArc = 7,   ///< Eight beams, closing in from the sides.
    SmallBombs = 8,
    ImpactBombs = 9,  ///< They burst on arrival.
    LaserRain = 11,
    RingBombs = 12,    ///< They burst into a ring of bullets.
    DoubleCross = 13,  ///< Four beams frame the window.
    GrandCross = 14,   ///< Two beams across the whole window, through a mark.
    SmallCross = 15,
};

}  // namespace lw::game
