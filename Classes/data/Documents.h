// The JSON documents under content/, compiled into the program. Each is named after its file.
#pragma once

#include "core/Log.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace lw::game {

constexpr int kLevelCount = 36;
constexpr int kBossCount = 9;
constexpr int kDifficultyCount = 3;

template <std::size_t count>
using Documents = std::array<std::string_view, count>;

/// The element with a number counted from 1. A number outside the array is logged as an unknown `what`.
template <class T, std::size_t count>
std::optional<T> numbered(const std::array<T, count>& elements, int number, const char* what) {
    if (number >= 1 && number <= std::ssize(elements)) return elements[number - 1];
    logLine("There is no %s %d", what, number);
    return std::nullopt;
}

// Levels, waves and monsters.
extern const Documents<kLevelCount> LEVEL_MODE;
extern const std::string_view PowerfulMonsterSData;
extern const std::string_view OrdinaryMonstersData;
extern const std::string_view monsterS;
extern const std::string_view monsterPackageJson;
extern const std::string_view monsterJson;
extern const std::string_view multiDropsJsons;

// Paths.
extern const std::string_view monsterPathOneData;
extern const std::string_view monsterPathTwoData;
extern const std::string_view monsterPathThreeData;
extern const std::string_view monsterPathFourthData;
extern const std::string_view monsterPathFifthData;
extern const std::string_view monsterfifthPathListData;
extern const std::string_view monsterEnterAnimation;
/// The key of the patrol loop that a group entry of path kind 5 means, at `route` - 1.
constexpr std::array<std::string_view, 6> LEADERMONSTER_PATH{"path1", "path2", "path3",
                                                             "path4", "path5", "path6"};

// Monster bullets.
extern const std::string_view MonsterBulletPoolJson;
extern const std::string_view monsterShootJson;
extern const std::string_view monsterBulletBGJson;
extern const std::string_view mBulletData;

// Bosses.
extern const Documents<kBossCount> BOSS_PATH;
extern const Documents<kBossCount> BOSS_BEHAVIOR;
extern const Documents<kBossCount> SPECIAL_ATTACK_PATH;
extern const Documents<kDifficultyCount> BOSS_MODE_1, BOSS_MODE_2, BOSS_MODE_3, BOSS_MODE_4, BOSS_MODE_5,
    BOSS_MODE_6, BOSS_MODE_7, BOSS_MODE_8, BOSS_MODE_9;
extern const std::string_view bossRouteConfiguration;
extern const std::string_view bossEnterAnimation;
extern const std::string_view bossPrepareActionData;
extern const std::string_view SummonMonsterData;
extern const std::string_view bossBulletGroup;
extern const std::string_view bossBulletPackageJson;
extern const std::string_view bossBulletElement;
extern const std::string_view plotDialogueContentData;

// Spots for special attacks.
extern const std::string_view bossLocationData;
extern const std::string_view bossLaserLocationData;
extern const std::string_view bossShockWaveLocationData;
extern const std::string_view bossLightningRainLocationData;
extern const std::string_view bossExplosivesLocationData;
extern const std::string_view grandCrossLocationData;
extern const std::string_view smallCrossLocationData;
extern const std::string_view doubleCrossLocationData;

// Heroes and maps.
extern const std::string_view heroDataJson;
extern const std::string_view heroBulletRectJson;
extern const std::string_view heroBulletSpliceJson;
extern const std::string_view mapPackageJson;

}  // namespace lw::game
