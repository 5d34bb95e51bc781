/*
 * Plays the end of a won battle, from the victory screens through the award, the gift and the
 * summon to the way back. Some tests win a real battle with enterLevel and win, while others use
 * load to build a victory screen directly, because building it is what pays and records progress.
 * State passes between the screens through the save data and gameConfig, so a test has to set the
 * level, the gold and the guide stage before the screen is built. The last fixture repeats the
 * first victory of the tutorial at several window heights.
 */
#include <climits>
#include <set>

#include "menus/GameIntroduce.h"
#include "menus/GuideLayer.h"
#include "menus/NewbieGuide.h"
#include "support/BattleTest.h"

namespace lw::game {
namespace {

constexpr const char* kAward = "mGetAwardsClicked";
constexpr const char* kBack = "mBackLevelClicked";
constexpr const char* kTakeGift = "onGuiderSureClicked";

class VictoryTest : public BattleTest {
protected:
    using BattleTest::BattleTest;

    // A level above the cleared count makes this a first clear with an award pending; otherwise it
    // is a replay. The analytics gathered while the battle starts are dropped last, so that a test
    // reads only what follows.
    void enterLevel(int level, int cleared) {
        startQuietBattle(level);
        saveDataByKeyValue(KEY_LEVELS_CLEARED, cleared);
        saveBoolDataByKey(KEY_LEVEL_AWARD_PENDING, level > cleared);
        takeAnalytics();
    }

    /// Returns in the step that opens the victory screen.
    void win(const std::string& screen = "GameWinLayer") {
        gamelayer->gameWin();
        until(screen, 15);
    }

    void takeAward() {
        press(kAward);
        until("GetLotteryLayer", 2);
    }

    /// Builds the screen, which is when it pays, without putting it on the stage.
    void load(const ScreenFile& screen) {
        ScreenSwitchLayer::getNodeLayer(screen);
        step();
    }
};

TEST_F(VictoryTest, BothModesPayTheGoldWithItsBonus) {
    const struct {
        // The bonus is a percentage of the gold, and a level victory adds 10 coins for each point
        // of the streak, which a boss victory ignores. In the first row that gives 100 * 1.5 + 3 *
        // 10 = 180 against 150. Fractions are cut off, so 7 gold with 10 percent pays 7, and a sum
        // beyond INT_MAX stops there.
        int balance, gold, bonus, streak, afterLevel, afterBoss;
    } cases[] = {
        {1000, 100, 50, 3, 1180, 1150}, {1000, 200, 0, 0, 1200, 1200},
        {1000, 0, 50, 0, 1000, 1000},   {1000, 7, 10, 0, 1007, 1007},
        {0, 200, 0, 1, 210, 200},  // an empty purse is paid too
        {-50, 200, 0, 1, -50, 150},     {INT_MAX - 5, 200, 0, 1, INT_MAX, INT_MAX},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << row.balance << " + " << row.gold);
        saveFloatDataByKey(KEY_COIN_BONUS, static_cast<float>(row.bonus));
        gameConfig().setGoldValue(row.gold);
        gameConfig().setKeeppingKillHighScore(row.streak);

        saveDataByKeyValue(KEY_COINS, row.balance);
        load(screens::kLevelVictory);
        EXPECT_EQ(getDataByKey(KEY_COINS), row.afterLevel);

        // The first screen has already paid into the balance, so it is put back before the second
        // one is built.
        saveDataByKeyValue(KEY_COINS, row.balance);
        load(screens::kBossVictory);
        EXPECT_EQ(getDataByKey(KEY_COINS), row.afterBoss);
    }
}

TEST_F(VictoryTest, OnlyANewLevelAddsToTheProgressAndTheLastOpensEveryBoss) {
    const struct {
        // Nothing in the loop clears the flag that opens all bosses, so the rows for level 36 have
        // to stay last.
        int level, cleared, clearedAfter;
    } cases[] = {{5, 4, 5}, {3, 5, 5}, {5, 5, 5}, {35, 34, 35}, {36, 35, 36}, {36, 36, 36}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.level);
        saveDataByKeyValue(KEY_CURRENT_LEVEL, row.level);
        saveDataByKeyValue(KEY_LEVELS_CLEARED, row.cleared);
        saveDataByKeyValue(KEY_FIRST_CLEAR_COUNT, row.cleared);
        load(screens::kLevelVictory);
        EXPECT_EQ(getDataByKey(KEY_LEVELS_CLEARED), row.clearedAfter);
        EXPECT_EQ(getDataByKey(KEY_FIRST_CLEAR_COUNT), row.clearedAfter);
        EXPECT_EQ(getBoolDataByKey(KEY_ALL_BOSSES_OPEN), row.level == 36);
        EXPECT_EQ(currentLevel(), row.level);
    }
}

TEST_F(VictoryTest, AHighScoreIsShownToTheNearestThousands) {
    enterLevel(1, 1);
    const auto shownFor = [this](int score) {
        std::set<std::string> shown;
        gameConfig().setScoreValue(score);
        // One opening shows one of two values, so the set gathers what twelve openings show. A
        // score of 71800 is rounded to 72000 and appears as 500 less or 500 more, while one below
        // 5000 appears as it is.
        for (int i = 0; i < 12; ++i) {
            gamelayer->openGameWinLayer(screens::kLevelVictory);
            shown.insert(findAll<Label>(findLabel("得分")->parent()->children()).back()->text());
            step();
        }
        return shown;
    };
    EXPECT_THAT(shownFor(4999), testing::ElementsAre("4999"));
    EXPECT_THAT(shownFor(5000), testing::ElementsAre("4500", "5500"));
    EXPECT_THAT(shownFor(71800), testing::ElementsAre("71500", "72500"));
}

TEST_F(VictoryTest, AFirstClearPaysItsAwardAndGivesOneSummonBeforeTheWayBack) {
    saveDataByKeyValue(KEY_FREE_DRAWS, 0);
    enterLevel(8, 7);
    gameConfig().setGoldValue(120);
    win();
    // The 120 gold and the award of 3000 arrive together, on a purse that was empty.
    EXPECT_EQ(getDataByKey(KEY_COINS), 3120) << "paid in the step that records the clear";
    EXPECT_EQ(getDataByKey(KEY_LEVELS_CLEARED), 8);
    EXPECT_THAT(takeAnalytics(), testing::ElementsAre("finish level8"));
    wait(1);
    EXPECT_TRUE(findLabel("3000"));
    EXPECT_FALSE(findButton(kBack));
    pressKey(Key::Back);
    EXPECT_FALSE(isOnStage("PauseLayer"));

    // Both buttons stand here in turn.
    const Point button = findButton(kAward)->worldPosition();
    // The position was read beforehand because the button changes under the finger. A player who
    // goes on tapping must land in the summon with one free draw, and must not slip through to the
    // way back.
    for (int taps = 0; taps < 50; ++taps) tap(button);
    ASSERT_TRUE(isOnStage("GetLotteryLayer"));
    wait(2);
    EXPECT_EQ(getDataByKey(KEY_FREE_DRAWS), 1);

    press("onLotteryBackClicked");
    EXPECT_FALSE(findButton(kAward));
    press(kBack);
    until("LevelLayer");
    EXPECT_FALSE(getBoolDataByKey(KEY_LEVEL_AWARD_PENDING));
    EXPECT_FALSE(gameConfig().getIsPuaseGame());
    // Still the same sum, so neither the many taps nor the way back paid the award a second time.
    EXPECT_EQ(getDataByKey(KEY_COINS), 3120);
}

TEST_F(VictoryTest, AReplayOffersOnlyTheWayBack) {
    enterLevel(3, 7);
    win();
    wait(1);
    EXPECT_FALSE(findButton(kAward));
    EXPECT_FALSE(findLabel("首通奖励"));
    press(kBack);
    until("LevelLayer");
    EXPECT_EQ(getDataByKey(KEY_COINS), 0);
}

TEST_F(VictoryTest, AGiftComesOnlyAtItsOwnLevel) {
    const struct {
        int stage, level;
        bool due;
    } cases[] = {{1, 1, true},  {1, 2, false}, {2, 2, false}, {3, 2, true},
                 {3, 3, false}, {4, 2, true},  {5, 3, false}};
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << row.stage << ", level " << row.level);
        saveDataByKeyValue(KEY_GUIDE_STAGE, row.stage);
        // The cleared count is one below the level, which makes each row a first clear. A replay
        // offers no award button, and takeAward would have nothing to press.
        enterLevel(row.level, row.level - 1);
        win();
        takeAward();
        EXPECT_EQ(findAll<GuideLayer>().size(), row.due ? 1 : 0);
        EXPECT_EQ(gameConfig().getGuideTag(), row.due ? row.stage : 0);
    }
}

TEST_F(VictoryTest, EachGiftPaysWhatItShows) {
    const struct {
        int coins, transforms, revives;
    } gifts[] = {{500, 1, 0}, {800, 0, 1}, {1000, 1, 0}, {1500, 1, 1}, {0, 0, 0}};
    enterLevel(1, 0);
    saveDataByKeyValue(KEY_GUIDE_STAGE, 1);
    for (int stage = 1; const auto& gift : gifts) {
        SCOPED_TRACE(stage);
        // Starting from 10 instead of 0 shows that a gift adds to what is there and does not
        // overwrite it.
        for (const int key : {KEY_COINS, KEY_TRANSFORM_ITEMS, KEY_REVIVE_ITEMS}) saveDataByKeyValue(key, 10);
        // The fifth round repeats tag 4 while the saved stage is already 5. It must pay nothing,
        // so the tag alone does not earn the fourth gift again.
        gameConfig().setGuideTag(std::min(stage, 4));
        gamelayer->openGuideLayer(screens::kGuideReward);
        wait(1);
        if (stage <= 4) {
            EXPECT_TRUE(findLabel("金币×" + std::to_string(gift.coins)));
            EXPECT_EQ(findLabel("变身×1") != nullptr, gift.transforms == 1);
            EXPECT_EQ(findLabel("复活×1") != nullptr, gift.revives == 1);
        }
        press(kTakeGift);
        EXPECT_FALSE(isOnStage("GuideLayer"));
        EXPECT_EQ(getDataByKey(KEY_COINS), 10 + gift.coins);
        EXPECT_EQ(getDataByKey(KEY_TRANSFORM_ITEMS), 10 + gift.transforms);
        EXPECT_EQ(getDataByKey(KEY_REVIVE_ITEMS), 10 + gift.revives);
        // The increment checks the stage that the screen has saved and also moves the loop on, so
        // the test does not write the stage between rounds.
        EXPECT_EQ(getDataByKey(KEY_GUIDE_STAGE), ++stage);
    }
}

TEST_F(VictoryTest, ABossVictoryOpensTheNextDifficultyOfThatBossAlone) {
    const struct {
        // A win opens a difficulty only if it was fought at the highest open one: with 2 open,
        // winning at 2 opens 3, but winning at 1 changes nothing. Difficulty 3 is the top, and the
        // boss numbers 0 and 10 leave all bosses as they were.
        int boss, open, beaten, openAfter;
    } cases[] = {{3, 1, 1, 2}, {3, 2, 2, 3}, {3, 2, 1, 2}, {9, 3, 1, 3},
                 {9, 3, 3, 3}, {1, 2, 0, 2}, {0, 1, 1, 1}, {10, 1, 1, 1}};
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << "boss " << row.boss << " beaten at " << row.beaten);
        for (const SaveKey key : BOSS_COMPLEXITY) saveDataByKeyValue(key, row.open);
        saveDataByKeyValue(KEY_BOSS_MODE_BOSS, row.boss);
        gameConfig().setComplexTag(row.beaten);
        load(screens::kBossVictory);
        for (int boss = 1; const SaveKey key : BOSS_COMPLEXITY)
            EXPECT_EQ(getDataByKey(key), boss++ == row.boss ? row.openAfter : row.open);
    }
}

TEST_F(VictoryTest, ABossVictoryLeadsBackToTheBosses) {
    saveDataByKeyValue(KEY_GAME_MODE, kBossMode);
    saveDataByKeyValue(KEY_BOSS_MODE_BOSS, 1);
    gameConfig().setComplexTag(1);
    startBattle();
    gameConfig().setGoldValue(4321);
    win("BossWinLayer");
    pressKey(Key::Back);
    EXPECT_FALSE(isOnStage("PauseLayer"));
    EXPECT_TRUE(findLabel("4321"));
    press("mBossWinbackClicked");
    until("BossModeLayer");
    EXPECT_EQ(getDataByKey(KEY_COINS), 4321);
    EXPECT_EQ(getDataByKey(KEY_BOSS_1_DIFFICULTY), 2);
    EXPECT_EQ(gameConfig().getComplexTag(), 0);
}

/// The window's height, and which corner of each click box the player taps.
using Aim = std::tuple<float, Point>;

class FirstVictoryTest : public testing::WithParamInterface<Aim>, public VictoryTest {
protected:
    // The height goes to the base constructor, so the window has its size before any screen is
    // laid out.
    FirstVictoryTest() : VictoryTest({.size = {640, std::get<float>(GetParam())}}) {}

    /// Until the pointer comes, an impatient player keeps tapping where the hidden way back lies.
    void followPointer(int tutorialStep) {
        // The taps stop as soon as the pointer appears, and 200 of them without one fail the
        // assertion below.
        for (int taps = 0; taps < 200 && !find<NewbieGuide>(); ++taps) tap({320, winSize.height / 5});
        ASSERT_TRUE(find<NewbieGuide>());
        ASSERT_EQ(getDataByKey(KEY_TUTORIAL_STEP), tutorialStep);
        const Rect box = find<NewbieGuide>()->clickScope();
        const Point corner = std::get<Point>(GetParam());
        // Taps the very edge of the box: the corner {1, 0} gives box.x + box.width and box.y. The
        // borders must therefore count as inside at each window height.
        tap({box.x + corner.x * box.width, box.y + corner.y * box.height});
    }
};

TEST_P(FirstVictoryTest, TheTutorialLeadsThroughTheSummonAndBackToTheMap) {
    enterLevel(1, 0);
    saveBoolDataByKey(KEY_TUTORIAL_ON, true);
    saveDataByKeyValue(KEY_TUTORIAL_STEP, 12);
    saveDataByKeyValue(KEY_GUIDE_STAGE, 1);
    saveDataByKeyValue(KEY_FREE_DRAWS, 0);
    win();
    takeAward();
    // The introduction has to wait until the gift is taken.
    EXPECT_FALSE(find<GameIntroduce>());
    press(kTakeGift);
    ASSERT_EQ(findAll<GameIntroduce>().size(), 1);
    tap({320, 480});

    followPointer(13);
    EXPECT_EQ(getDataByKey(KEY_FREE_DRAWS_DONE), 1);
    followPointer(14);
    followPointer(15);
    EXPECT_FALSE(isOnStage("GetLotteryLayer"));
    wait(0.1);
    followPointer(16);
    until("LevelLayer");
    EXPECT_EQ(getDataByKey(KEY_TUTORIAL_STEP), 17);
    EXPECT_EQ(getDataByKey(KEY_FIVE_DRAWS_DONE), 0);
}

// The height alone names a case, and GoogleTest wants unique names, so two aims with the same
// height would clash.
INSTANTIATE_TEST_SUITE_P(Windows, FirstVictoryTest,
                         testing::Values(Aim{960, {0, 0}}, Aim{1136, {1, 0}}, Aim{1420, {1, 1}}),
                         [](const auto& aim) { return std::to_string(int(std::get<float>(aim.param))); });

}  // namespace
}  // namespace lw::game
