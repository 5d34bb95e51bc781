// Which sprite sheets the coming battle needs. The loading screen loads them and the battle scene makes its
// batches of them.
#pragma once

#include <string>

#include "data/GameData.h"

namespace lw::game {

/// Every fourth level ends with a boss.
constexpr int kLevelsPerBoss = 4;

/// The stored level, or in boss mode the level on which the chosen boss appears.
inline int sheetLevel() {
    return GameData::isGameMode(kBossMode) ? GameData::bossModeBoss() * kLevelsPerBoss
                                           : GameData::currentLevel();
}

/// How many of the monster sheets a level draws on, counted from the first.
constexpr int monsterSheetsOf(int level) {
    constexpr int kFirstOfSecondSheet = 10;
    constexpr int kFirstOfThirdSheet = 22;
    return 1 + (level >= kFirstOfSecondSheet) + (level >= kFirstOfThirdSheet);
}

// Without ".plist" or ".png".

constexpr const char* kDropSheet = "Published-iOS/Objects/object";
constexpr const char* kEnemyBulletSheet = "monster/MonsterBullets";

inline std::string monsterSheet(int sheet) {
    return "monster/Monster_" + std::to_string(sheet);
}

inline std::string heroSheet(HeroNumber hero) {
    return std::string("Published-iOS/Hero/") + nameOf(hero);
}

}  // namespace lw::game
