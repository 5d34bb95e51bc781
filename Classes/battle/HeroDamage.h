// What the heroes' shots are worth: the damage of the normal form at each bullet level, and what a hit leaves
// of its target's hit points.
#pragma once

#include <algorithm>
#include <array>

#include "data/GameData.h"

namespace lw::game {

/// `powerUp` is the share that a power-up adds to that of the upgrades. The fraction is dropped towards zero,
/// and a target dies only below zero.
inline int hpAfterHit(int hp, float damage, float powerUp = 0) {
    // Converting a float that an int cannot hold is undefined, and a billion fits a 32-bit int
    // with room to spare.
    constexpr float kLimit = 1e9f;  // a damaged save may hold any bonus
    // The two bonuses are added, not multiplied: a stored 0.2 with a power-up of 0.5 gives a
    // factor of 1.7, where a product would give 1.8.
    const float factor = GameData::getFloatDataByKey(KEY_DAMAGE_BONUS) + 1 + powerUp;
    // From 100 hit points, a hit of 5.64 at factor 1 leaves 94.36, kept as 94. From 3, a hit of
    // 3.5 leaves -0.5, which becomes 0, and that is not yet below zero.
    return static_cast<int>(std::clamp(static_cast<float>(hp) - damage * factor, -kLimit, kLimit));
}

/// By bullet level, ten levels to a line. The homing shots of Tavik and Ravok weaken at 20 and 40, where
/// another pair joins them.
using DamageTable = std::array<float, GameData::kTopUpgradeLevel + 1>;

// clang-format off
constexpr DamageTable PN_BLT_MAIN_DMG{
     5.64f,  5.83f,  6.01f,  6.20f,  6.39f,  6.57f,  6.76f,  6.95f,  7.13f,  7.32f,
     7.88f,  8.11f,  8.34f,  8.56f,  8.79f,  9.01f,  9.24f,  9.47f,  9.69f,  9.92f,
    10.59f, 10.88f, 11.16f, 11.44f, 11.72f, 12.01f, 12.29f, 12.57f, 12.85f, 13.14f,
    13.98f, 14.32f, 14.66f, 15.00f, 15.34f, 15.68f, 16.02f, 16.35f, 16.69f, 17.03f,
    18.05f, 18.44f, 18.84f, 19.23f, 19.63f, 20.03f, 20.42f, 20.82f, 21.21f, 21.61f,
    22.79f};
// For each of the two bullets of a sweep. Level 0 has no side bullets, so `pellanShoot` returns
// before it would read the first entry. A number left out of a table still compiles: the later
// ones slip down a level and the last becomes 0.
constexpr DamageTable PN_BLT_SUB_DMG{
     0.00f,  1.94f,  2.00f,  2.06f,  2.13f,  2.19f,  2.25f,  2.31f,  2.37f,  2.44f,
     2.62f,  2.70f,  2.78f,  2.85f,  2.93f,  3.00f,  3.08f,  3.15f,  3.23f,  3.30f,
     3.53f,  3.62f,  3.72f,  3.81f,  3.90f,  4.00f,  4.09f,  4.19f,  4.28f,  4.38f,
     4.66f,  4.77f,  4.88f,  5.00f,  5.11f,  5.22f,  5.34f,  5.45f,  5.56f,  5.67f,
     6.01f,  6.14f,  6.28f,  6.41f,  6.54f,  6.67f,  6.80f,  6.94f,  7.07f,  7.20f,
     7.59f};
// For the main beam. `verdaxShoot` reads it once, when the beam is made, so a rise in level does
// not by itself change a beam that already exists.
constexpr DamageTable VX_BLT_MAIN_DMG{
     6.24f,  6.44f,  6.65f,  6.85f,  7.06f,  7.26f,  7.47f,  7.68f,  7.88f,  8.09f,
     8.71f,  8.96f,  9.21f,  9.46f,  9.71f,  9.96f, 10.21f, 10.46f, 10.71f, 10.96f,
    11.71f, 12.02f, 12.33f, 12.64f, 12.96f, 13.27f, 13.58f, 13.89f, 14.20f, 14.52f,
    15.45f, 15.83f, 16.20f, 16.57f, 16.95f, 17.32f, 17.70f, 18.07f, 18.45f, 18.82f,
    19.94f, 20.38f, 20.82f, 21.25f, 21.69f, 22.13f, 22.57f, 23.00f, 23.44f, 23.88f,
    25.19f};
// For each of the two side beams. They start at level 1: before that `verdaxSideScale` is 0 and
// the first entry is not used.
constexpr DamageTable VX_BLT_SUB_DMG{
     0.00f,  2.14f,  2.21f,  2.28f,  2.35f,  2.42f,  2.49f,  2.56f,  2.62f,  2.69f,
     2.90f,  2.98f,  3.07f,  3.15f,  3.23f,  3.32f,  3.40f,  3.48f,  3.57f,  3.65f,
     3.90f,  4.00f,  4.11f,  4.21f,  4.32f,  4.42f,  4.52f,  4.63f,  4.73f,  4.84f,
     5.15f,  5.27f,  5.40f,  5.52f,  5.65f,  5.77f,  5.90f,  6.02f,  6.15f,  6.27f,
     6.64f,  6.79f,  6.94f,  7.08f,  7.23f,  7.37f,  7.52f,  7.66f,  7.81f,  7.96f,
     8.39f};
// For the single straight shot. The last entry, 45.59, is also written out as the main damage in
// `tavikRegrationShoot`.
constexpr DamageTable TK_BLT_MAIN_DMG{
    11.29f, 11.66f, 12.03f, 12.41f, 12.78f, 13.15f, 13.53f, 13.90f, 14.27f, 14.64f,
    15.77f, 16.22f, 16.68f, 17.13f, 17.58f, 18.03f, 18.48f, 18.94f, 19.39f, 19.84f,
    21.19f, 21.76f, 22.32f, 22.89f, 23.45f, 24.02f, 24.58f, 25.15f, 25.71f, 26.28f,
    27.97f, 28.65f, 29.33f, 30.00f, 30.68f, 31.36f, 32.04f, 32.71f, 33.39f, 34.07f,
    36.10f, 36.89f, 37.68f, 38.47f, 39.26f, 40.06f, 40.85f, 41.64f, 42.43f, 43.22f,
    45.59f};
// Per bullet. The volley as a whole still gains where these numbers drop: 2 x 56.22 = 112.44 at
// level 19 becomes 4 x 30.03 = 120.12 at 20, and 4 x 48.27 = 193.08 at 39 becomes 6 x 34.10 =
// 204.60 at 40.
constexpr DamageTable TK_BLT_SUB_DMG{
     0.00f, 33.05f, 34.11f, 35.16f, 36.22f, 37.28f, 38.33f, 39.39f, 40.44f, 41.50f,
    44.70f, 45.98f, 47.26f, 48.54f, 49.82f, 51.10f, 52.38f, 53.66f, 54.94f, 56.22f,
    30.03f, 30.83f, 31.63f, 32.43f, 33.23f, 34.03f, 34.83f, 35.63f, 36.43f, 37.23f,
    39.63f, 40.59f, 41.55f, 42.51f, 43.47f, 44.43f, 45.39f, 46.35f, 47.31f, 48.27f,
    34.10f, 34.84f, 35.59f, 36.34f, 37.08f, 37.83f, 38.58f, 39.32f, 40.07f, 40.82f,
    43.06f};
// The normal Kestrin fires one bullet at a time with no side or homing shots, so this table
// carries the whole volley and its first entry counts too.
constexpr DamageTable KESTRIN_DMG{
    16.94f, 17.50f, 18.05f, 18.61f, 19.17f, 19.73f, 20.29f, 20.85f, 21.41f, 21.97f,
    23.66f, 24.34f, 25.02f, 25.69f, 26.37f, 27.05f, 27.73f, 28.41f, 29.08f, 29.76f,
    31.79f, 32.64f, 33.49f, 34.33f, 35.18f, 36.03f, 36.88f, 37.72f, 38.57f, 39.42f,
    41.96f, 42.97f, 43.99f, 45.01f, 46.02f, 47.04f, 48.06f, 49.07f, 50.09f, 51.11f,
    54.16f, 55.34f, 56.53f, 57.71f, 58.90f, 60.09f, 61.27f, 62.46f, 63.64f, 64.83f,
    68.39f};
// `hunterShoot` takes this as a span and indexes it by bullet level without a bounds check,
// relying on `currentTier` to have turned away levels outside the table.
constexpr DamageTable RAVOK_BLT_MAIN_DMG{
     9.03f,  9.33f,  9.63f,  9.92f, 10.22f, 10.52f, 10.82f, 11.12f, 11.42f, 11.71f,
    12.62f, 12.98f, 13.34f, 13.70f, 14.06f, 14.42f, 14.79f, 15.15f, 15.51f, 15.87f,
    16.95f, 17.41f, 17.86f, 18.31f, 18.76f, 19.21f, 19.66f, 20.12f, 20.57f, 21.02f,
    22.38f, 22.92f, 23.46f, 24.00f, 24.54f, 25.09f, 25.63f, 26.17f, 26.71f, 27.25f,
    28.88f, 29.51f, 30.15f, 30.78f, 31.41f, 32.04f, 32.68f, 33.31f, 33.94f, 34.57f,
    36.47f};
// Per bullet, with the same drops: 2 x 44.97 = 89.94 at level 19 becomes 4 x 24.02 = 96.08 at 20.
// A volley leaves only on every eleventh shot, against a main bullet on each.
constexpr DamageTable RAVOK_BLT_SUB_DMG{
     0.00f, 26.44f, 27.28f, 28.13f, 28.97f, 29.82f, 30.66f, 31.51f, 32.35f, 33.20f,
    35.76f, 36.78f, 37.81f, 38.83f, 39.85f, 40.88f, 41.90f, 42.93f, 43.95f, 44.97f,
    24.02f, 24.66f, 25.30f, 25.94f, 26.58f, 27.22f, 27.86f, 28.50f, 29.14f, 29.78f,
    31.70f, 32.47f, 33.24f, 34.00f, 34.77f, 35.54f, 36.31f, 37.08f, 37.84f, 38.61f,
    27.28f, 27.87f, 28.47f, 29.07f, 29.67f, 30.26f, 30.86f, 31.46f, 32.05f, 32.65f,
    34.44f};
// clang-format on

}  // namespace lw::game
