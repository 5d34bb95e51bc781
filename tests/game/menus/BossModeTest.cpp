/*
 * Drives the boss mode screen from paging through the bosses to the start of a fight. The saved
 * level decides which bosses are open, and an open one leads to the difficulty dialog, where a
 * saved value per boss decides what can be chosen. The choice is kept in the game configuration as
 * a tag, with 0 for none, until the screen is opened again. Saved values must therefore be in
 * place before the step that depends on them.
 */
#include "SubScreenTest.h"

namespace lw::game {
namespace {

class BossModeTest : public SubScreenTest {
protected:
    void openAtLevel(int level) {
        saveDataByKeyValue(KEY_CURRENT_LEVEL, level);
        openHub(kBossMode);
    }

    void openDifficulties() {
        press("onBossModeStartButton");
        wait(0.4);
    }
};

TEST_F(BossModeTest, PagesThroughNineBossesOfWhichThoseBelowTheLevelAreOpen) {
    openAtLevel(5);
    for (int boss = 1; boss <= 9; ++boss) {
        SCOPED_TRACE(boss);
        const std::string number = std::to_string(boss);
        // Level 5 opens bosses 1 to 4; the rest show their other picture and a seal, and their
        // start button opens nothing.
        const bool open = boss < 5;
        EXPECT_EQ(getDataByKey(KEY_BOSS_MODE_BOSS), boss);
        EXPECT_TRUE(findLabel(number + " / 9"));
        EXPECT_TRUE(isShowing((open ? "Boss" : "BossB") + number));
        EXPECT_EQ(isShowing("seal"), !open);
        EXPECT_EQ(findButton("onPageLeftButton") != nullptr, boss > 1);
        EXPECT_EQ(findButton("onPageRightButton") != nullptr, boss < 9);

        openDifficulties();
        ASSERT_EQ(isOnStage("ComplexityLayer"), open);
        // The dialog has to go first, because it keeps taps from the page buttons.
        if (open) press("onCloseClicked");
        if (boss < 9) press("onPageRightButton");
    }

    // Saved while the screen stands on boss 9, so the next page must already follow it.
    saveBoolDataByKey(KEY_ALL_BOSSES_OPEN, true);
    press("onPageLeftButton");
    EXPECT_TRUE(isShowing("Boss8"));
    EXPECT_FALSE(isShowing("Boss9") || isShowing("BossB9") || isShowing("seal"));
}

TEST_F(BossModeTest, OnlyAnOpenDifficultyLeadsOn) {
    constexpr const char* kChoices[] = {"onEasyClicked", "onMediumClicked", "onHardClicked"};
    // Values outside 1 to 3, here 0 and 4, count as 1, so that the easy choice stays open.
    constexpr std::pair<int, int> kHighestOpenByStored[] = {{1, 1}, {2, 2}, {3, 3}, {0, 1}, {4, 1}};
    openAtLevel(10);
    for (const auto& [stored, highest] : kHighestOpenByStored) {
        SCOPED_TRACE(stored);
        saveDataByKeyValue(KEY_BOSS_2_DIFFICULTY, stored);
        // The stored value belongs to boss 2, one page to the right of the first.
        press("onPageRightButton");
        openDifficulties();
        EXPECT_EQ(countShowing("difficultyLocked"), 3 - highest);
        // With a highest of 1 this presses hard, then medium; neither may set the tag or close the
        // dialog.
        for (int locked = 3; locked > highest; --locked) press(kChoices[locked - 1]);
        EXPECT_EQ(gameConfig().getComplexTag(), 0);

        press(kChoices[highest - 1]);
        EXPECT_EQ(gameConfig().getComplexTag(), highest);
        EXPECT_TRUE(isOnStage("GameStartLayer"));
        EXPECT_FALSE(isOnStage("BossModeLayer"));
        press("mBackControl");
    }
}

TEST_F(BossModeTest, TheDialogShieldsWhatIsUnderIt) {
    openAtLevel(10);
    openDifficulties();
    press("onPageRightButton");
    press("mBackControl");
    EXPECT_EQ(getDataByKey(KEY_BOSS_MODE_BOSS), 1);
    EXPECT_TRUE(isOnStage("ComplexityLayer"));
}

TEST_F(BossModeTest, TheDifficultyLastsUntilTheFightIsLeftAndPagingWorksAfterwards) {
    // Opens medium, which the choice below needs.
    saveDataByKeyValue(KEY_BOSS_1_DIFFICULTY, 2);
    openAtLevel(10);
    openDifficulties();
    press("onMediumClicked");
    // From here the tag has to survive a visit to the upgrades, the fight itself and a restart
    // from the pause.
    press("mPlayerUpgradeClicked");
    press("mBackControl");
    wait(1);
    press("mStartGameClicked");
    until("GameLayer");
    wait(4);
    press("mPauseClicked");
    wait(0.5);
    press("mRestartClicked");
    until("LoadingLayer");
    until("GameLayer");
    EXPECT_EQ(gameConfig().getComplexTag(), 2);

    // As the victory screen and the revive prompt do: the battle outlives the building of the new screen.
    openHub(kBossMode);
    EXPECT_EQ(gameConfig().getComplexTag(), 0);
    press("onPageRightButton");
    EXPECT_TRUE(isShowing("Boss2"));
}

}  // namespace
}  // namespace lw::game
