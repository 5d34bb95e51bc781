/*
 * Gathers the embedded documents into constant tables by level, boss and difficulty. The generated
 * constants are included inside the namespace and ahead of the tables, which refer to them by
 * name. Position is the only link between a number and its document, so the order of each list
 * matters.
 */
#include "data/Documents.h"

namespace lw::game {

using namespace std::string_view_literals;

// One `constexpr std::string_view` for each file under content/, written by cmake/EmbedDocuments.cmake.
#include "EmbeddedDocuments.inc"

// Both names view the same text, so a change to the shock wave's cells moves the lightning rain's
// too.
constexpr std::string_view bossLightningRainLocationData = bossShockWaveLocationData;

constexpr Documents<kLevelCount> LEVEL_MODE{
    levelData1,  levelData2,  levelData3,  levelData4,  levelData5,  levelData6,  levelData7,  levelData8,
    levelData9,  levelData10, levelData11, levelData12, levelData13, levelData14, levelData15, levelData16,
    levelData17, levelData18, levelData19, levelData20, levelData21, levelData22, levelData23, levelData24,
    levelData25, levelData26, levelData27, levelData28, levelData29, levelData30, levelData31, levelData32,
    levelData33, levelData34, levelData35, levelData36};

constexpr Documents<kBossCount> BOSS_PATH{b1, b2, b3, b4, b5, b6, b7, b8, b9};
// BossConfig counts behaviorGroup and SpecialAttackPath from 1, so group 3 means the third entry,
// bbh3, at offset 2.
constexpr Documents<kBossCount> BOSS_BEHAVIOR{bbh1, bbh2, bbh3, bbh4, bbh5, bbh6, bbh7, bbh8, bbh9};
constexpr Documents<kBossCount> SPECIAL_ATTACK_PATH{bsp1, bsp2, bsp3, bsp4, bsp5, bsp6, bsp7, bsp8, bsp9};

// Each boss has a table of its own with one entry for each difficulty: the second entry of
// BOSS_MODE_3 is BOSS3_MODE2. A further boss needs a new table here as well as an entry in the
// three lists above.
constexpr Documents<kDifficultyCount> BOSS_MODE_1{BOSS1_MODE1, BOSS1_MODE2, BOSS1_MODE3};
constexpr Documents<kDifficultyCount> BOSS_MODE_2{BOSS2_MODE1, BOSS2_MODE2, BOSS2_MODE3};
constexpr Documents<kDifficultyCount> BOSS_MODE_3{BOSS3_MODE1, BOSS3_MODE2, BOSS3_MODE3};
constexpr Documents<kDifficultyCount> BOSS_MODE_4{BOSS4_MODE1, BOSS4_MODE2, BOSS4_MODE3};
constexpr Documents<kDifficultyCount> BOSS_MODE_5{BOSS5_MODE1, BOSS5_MODE2, BOSS5_MODE3};
constexpr Documents<kDifficultyCount> BOSS_MODE_6{BOSS6_MODE1, BOSS6_MODE2, BOSS6_MODE3};
constexpr Documents<kDifficultyCount> BOSS_MODE_7{BOSS7_MODE1, BOSS7_MODE2, BOSS7_MODE3};
constexpr Documents<kDifficultyCount> BOSS_MODE_8{BOSS8_MODE1, BOSS8_MODE2, BOSS8_MODE3};
constexpr Documents<kDifficultyCount> BOSS_MODE_9{BOSS9_MODE1, BOSS9_MODE2, BOSS9_MODE3};

}  // namespace lw::game
