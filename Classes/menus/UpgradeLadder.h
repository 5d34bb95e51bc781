// The one ladder of upgrades that all heroes share: what each of its levels costs and brings.
#pragma once

#include <array>

#include "data/GameData.h"

namespace lw::game {

/// The four abilities' own levels at one level of the ladder.
struct AbilityLevels {
    int attack;
    int coin;
    int rampage;
    int transformation;
};

/// By upgrade level. Each step raises the attack and two of the other three.
inline constexpr auto HeroLvelArray = [] {
    std::array<AbilityLevels, GameData::kTopUpgradeLevel + 1> rows{};
    for (int level = 0; level <= GameData::kTopUpgradeLevel; ++level)
        rows[level] = {level, (2 * level + 2) / 3, (2 * level + 1) / 3, 2 * level / 3};
    return rows;
}();

inline constexpr AbilityLevels kTopAbilityLevels = HeroLvelArray.back();

/// The price of each upgrade level, in coins.
inline constexpr int GoldConsumptionArr[HeroLvelArray.size()] = {
    0,     200,   400,   600,   800,   1000,  1200,  1400,  1600,  1800,  2800,  3300,  3800,
    4300,  4800,  5300,  5800,  6300,  6800,  7300,  9300,  10300, 11300, 12300, 13300, 14300,
    15300, 16300, 17300, 18300, 22300, 23800, 25300, 26800, 28300, 29800, 31300, 32800, 34300,
    35800, 43800, 45800, 47800, 49800, 51800, 53800, 55800, 57800, 59800, 61800, 77800};

/// The coin bonus in percent, by coin level.
inline constexpr float HeroGoldCOINSGetArr[kTopAbilityLevels.coin + 1] = {
    0,    0.5,  1,  1.5,  2,    2.5,  3,    3.8, 4.6,  5.4,  6.2, 7,    7.8,  8.6,  9.8, 11, 12.2, 13.4,
    14.6, 15.8, 17, 18.8, 20.6, 22.4, 24.2, 26,  27.8, 30.4, 33,  35.7, 38.4, 41.2, 44,  47, 50};

/// Seconds added to the power-up, by rampage level.
inline constexpr float HeroOutbreakTimeArr[kTopAbilityLevels.rampage + 1] = {
    0,    0.05, 0.1,  0.15, 0.2,  0.25, 0.3, 0.38, 0.46, 0.54, 0.62, 0.7,  0.78, 0.86, 0.98, 1.1,  1.22,
    1.34, 1.46, 1.58, 1.76, 1.94, 2.12, 2.3, 2.48, 2.66, 2.84, 3.14, 3.44, 3.75, 4.06, 4.37, 4.68, 5};

/// Seconds added to the transformation, by transformation level.
inline constexpr float HeroTransformationTimeArr[kTopAbilityLevels.transformation + 1] = {
    0,    0.05, 0.1,  0.15, 0.2,  0.25, 0.3,  0.38, 0.46, 0.54, 0.62, 0.7,  0.78, 0.9,  1.02, 1.14, 1.26,
    1.38, 1.5,  1.62, 1.8,  1.98, 2.16, 2.34, 2.52, 2.7,  2.88, 3.18, 3.48, 3.78, 4.08, 4.38, 4.68, 5};

}  // namespace lw::game
