/*
 * Plays the main menu through its button callbacks and the Back key, then compares the save, the
 * labels and the layers on the stage. The fixture puts the tutorial behind the player, and each
 * test opens the menu itself. A value saved while the menu is open needs a step before the test
 * can look for it on screen.
 */
#include "menus/MainMenu.h"

#include "shell/CloseLayer.h"
#include "shell/Sounds.h"
#include "support/GameTest.h"

namespace lw::game {
namespace {

using testing::ElementsAre;

class MainMenuTest : public GameTest {
protected:
    MainMenuTest() { skipTutorial(); }

    /// The text on the summon button's badge; empty if it is hidden.
    static std::string badge() {
        // The badge has no name to search for, so it is known by its place: inside the button's
        // box and above its middle.
        const Rect button = findButton("mLotteryClicked")->worldBox();
        for (const Label* label : findAll<Label>(playtest::visibleNodes())) {
            const Point place = label->worldPosition();
            if (button.contains(place) && place.y > button.center().y) return label->text();
        }
        return "";
    }

    /// Coins, transformation items and revive items.
    static std::array<int, 3> belongings() {
        return {getDataByKey(KEY_COINS), getDataByKey(KEY_TRANSFORM_ITEMS), getDataByKey(KEY_REVIVE_ITEMS)};
    }
};

TEST_F(MainMenuTest, TheBadgeFollowsTheFreeSummons) {
    saveDataByKeyValue(KEY_FREE_DRAWS, 12);
    openMainMenu();
    // Crosses both borders of the display: 10 turns into N while 9 is still a digit, and at 0 the
    // badge is hidden, which badge() reports as an empty text.
    for (const auto& [draws, text] : {std::pair{10, "N"}, {9, "9"}, {1, "1"}, {0, ""}}) {
        saveDataByKeyValue(KEY_FREE_DRAWS, draws);
        step();
        EXPECT_EQ(badge(), text) << draws;
    }
}

TEST_F(MainMenuTest, BossModeOpensOnlyForAYesAndItsFullPrice) {
    openMainMenu();
    // The purchase has to come last, because it unlocks the mode for good. Before it come a yes
    // that is one coin short and a refusal with the exact price in hand.
    const struct {
        int coins;
        const char* button;
        int coinsLeft;
        bool unlocks;
    } offers[] = {{99999, "mBuySureClicked", 99999, false},
                  {100000, "mBuyCancleClicked", 100000, false},
                  {100000, "mBuySureClicked", 0, true}};
    for (const auto& [coins, button, coinsLeft, unlocks] : offers) {
        saveDataByKeyValue(KEY_COINS, coins);
        press("mBossStartControl");
        EXPECT_TRUE(findLabel("您是否花费100000金币开启关卡和Boss关卡？"));
        wait(0.5);
        press(button);
        EXPECT_FALSE(isOnStage("BuyDialogLayer"));
        EXPECT_EQ(getDataByKey(KEY_COINS), coinsLeft);
        EXPECT_EQ(getBoolDataByKey(KEY_BOSS_MODE_UNLOCKED), unlocks);
        EXPECT_EQ(isShowing("ui/lock.png"), !unlocks);
        EXPECT_EQ(gameConfig().getLevelBuyTag(), 0);
        EXPECT_TRUE(isGameMode(kLevelMode));
    }
    press("mBossStartControl");
    until("BossModeLayer");
}

TEST_F(MainMenuTest, NothingActsOnTheWayOut) {
    openMainMenu();
    takeSounds();
    press("mLevelStartControl");
    for (const char* button :
         {"mStrengtenControl", "mBossStartControl", "mLotteryClicked", "onSettingControl"})
        press(button);
    pressKey(Key::Back);
    // Six inputs, one click: the first press starts the way out, and the other four buttons and
    // the Back key must stay silent.
    EXPECT_THAT(takeSounds(), ElementsAre(sound::kClick));

    until("LevelLayer");
    pressKey(Key::Back);
    until("MainMenu");
    pressKey(Key::Back);
    EXPECT_TRUE(isOnStage("CloseLayer"));
}

TEST_F(MainMenuTest, TheBackKeyOpensOneExitDialogAlsoOverAnotherDialog) {
    openMainMenu();
    press("onSettingControl");
    pressKey(Key::Back);
    pressKey(Key::Back);
    EXPECT_EQ(findAll<CloseLayer>().size(), 1);

    wait(0.5);
    // The exit dialog lies over the settings, so it is cancelled first.
    press("mCancleClicked");
    press("mCloseControl");
    EXPECT_FALSE(isOnStage("CloseLayer") || isOnStage("SettingLayer"));
}

TEST_F(MainMenuTest, TheSignInPaysEachDayOfTheWeekAndThenStartsOver) {
    openMainMenu();
    // Running totals, so a day's prize is the difference between two rows: day three pays 5500 -
    // 500 = 5000 coins, day seven 35500 - 15500 = 20000. The eighth row adds 500 coins and no
    // items.
    const std::array<int, 3> totals[] = {{500, 2, 0},   {500, 3, 0},   {5500, 3, 0},  {5500, 3, 1},
                                         {15500, 3, 1}, {15500, 5, 1}, {35500, 5, 1}, {36000, 5, 1}};
    for (const auto& total : totals) {
        // A year that cannot be today's makes the next time check offer the sign-in again.
        saveDataByKeyValue(KEY_SIGN_IN_YEAR, 1969);
        find<MainMenu>()->getCurrentTime();
        press("onSettingControl");
        EXPECT_FALSE(isOnStage("SettingLayer"));
        press("mSignClicked");
        press("mSureClicked");
        EXPECT_FALSE(findButton("mSureClicked") || findButton("mSignClicked"));
        EXPECT_EQ(belongings(), total);
    }
    EXPECT_EQ(getDataByKey(KEY_FREE_DRAWS), std::ssize(totals));

    // The stored date is left alone this time, so the last sign-in still counts.
    find<MainMenu>()->getCurrentTime();
    EXPECT_FALSE(findButton("mSignClicked")) << "today is signed";
}

}  // namespace
}  // namespace lw::game
