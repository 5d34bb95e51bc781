// With revive items to spare, the pilot takes every hero through every level and wins every boss-mode fight.
// Nothing may stall, and no resource may be missing.
#include <iostream>

#include "Menus.h"
#include "core/Log.h"
#include "core/Step.h"
#include "data/Documents.h"
#include "support/GameTest.h"

namespace lw::game {
namespace {

using playtest::Outcome;

constexpr int kRevives = 99;
constexpr double kStallSeconds = 900;

class HeroSweep : public GameTest, public testing::WithParamInterface<const char*> {
protected:
    void clear(int level) {
        SCOPED_TRACE(formatted("level %d", level));
        restart();
        // About what the campaign can afford by then.
        const int upgradeLevel = 4 + level * 2 / 3;
        saveDataByKeyValue(KEY_UPGRADE_LEVEL, 0);
        enterLevel(*this, {level, heroNamed(GetParam()), upgradeLevel, kRevives});
        const playtest::Flight flight = playBattle(*this, kStallSeconds);
        ASSERT_EQ(flight.outcome, Outcome::Won);
        // How hard it was, for whoever tunes the content.
        std::cout << formatted(
            "level %d, %s: won in %.0f s, %.0f s of them against the boss, %d hits, %d revives\n", level,
            GetParam(), flight.steps * kStepSeconds, flight.bossSteps * kStepSeconds, flight.hits,
            kRevives - getDataByKey(KEY_REVIVE_ITEMS));
        EXPECT_EQ(getStringDataByKey(KEY_HERO_NAME), GetParam());
        EXPECT_EQ(getDataByKey(KEY_LEVELS_CLEARED), level);
        EXPECT_THAT(package().missing(), testing::IsEmpty());
    }
};

TEST_P(HeroSweep, WinsEveryLevelWithoutABoss) {
    for (int level = 1; level <= kLevelCount; ++level) {
        if (level % 4 != 0) clear(level);
    }
}

TEST_P(HeroSweep, BeatsEveryBoss) {
    for (int boss = 1; boss <= kBossCount; ++boss) clear(boss * 4);
}

INSTANTIATE_TEST_SUITE_P(Heroes, HeroSweep, testing::Values("Pellan", "Verdax", "Ravok", "Kestrin", "Tavik"));

class BossModeSweep : public GameTest, public testing::WithParamInterface<int> {};

TEST_P(BossModeSweep, EachWinOpensTheNextDifficulty) {
    constexpr int kHard = 3;
    constexpr int kBossModePrice = 100000;
    constexpr int kLevel = 10;  // above every boss's, which opens them all
    const int boss = GetParam();
    const HeroNumber hero = kHeroes[boss % std::size(kHeroes)].number;
    playtest::writeSave(
        {.level = kLevel, .hero = hero, .upgradeLevel = 10 + 3 * boss, .reviveItems = kRevives});
    addToData(KEY_COINS, kBossModePrice);
    openBossMode(*this);
    for (int difficulty = 1; difficulty <= kHard; ++difficulty) {
        chooseBoss(*this, boss, difficulty);
        buyUpgrades(*this);
        startBattle(*this, hero);
        const int revives = getDataByKey(KEY_REVIVE_ITEMS);
        const playtest::Flight flight = playBattle(*this, kStallSeconds);
        ASSERT_EQ(flight.outcome, Outcome::Won) << "difficulty " << difficulty;
        // How hard it was, for the report of a run with --gtest_output.
        RecordProperty(formatted("difficulty%d", difficulty),
                       formatted("%.0f s with the boss, %d hits, %d revives", flight.bossSteps * kStepSeconds,
                                 flight.hits, revives - getDataByKey(KEY_REVIVE_ITEMS)));
        leaveBattle(*this);
        EXPECT_EQ(getDataByKey(BOSS_COMPLEXITY[boss - 1]), std::min(difficulty + 1, kHard));
    }
    EXPECT_EQ(currentLevel(), kLevel);
    EXPECT_THAT(package().missing(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossModeSweep, testing::Range(1, kBossCount + 1));

}  // namespace
}  // namespace lw::game
