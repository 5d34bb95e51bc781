/*
 * Tests the two overlays of the tutorial, a text that swallows a whole touch and a pointer that
 * lets a touch through only inside its box. Each moves the saved step on by one when it goes away,
 * apart from the pointer's special steps. In a battle a text hands over to a pointer, and the
 * battle stays paused until that is touched too, or goes on at once if there is no target.
 */
#include "menus/GameIntroduce.h"
#include "menus/MainMenu.h"
#include "menus/NewbieGuide.h"
#include "support/BattleTest.h"

namespace lw::game {
namespace {

using Text = GameIntroduce::Text;

class TutorialOverlayTest : public BattleTest {
protected:
    static int tutorialStep() { return getDataByKey(KEY_TUTORIAL_STEP); }

    /// Stops a battle that is under way behind the text of that step.
    static void stopBattleAt(int number) {
        // The texts share their numbers with the steps, so one number sets both.
        saveDataByKeyValue(KEY_TUTORIAL_STEP, number);
        gamelayer->pauseGame();
        gamelayer->addChild(GameIntroduce::creatGameIntroduce(static_cast<Text>(number)));
    }
};

TEST_F(TutorialOverlayTest, APointerLetsOnlyATouchInItsBoxThrough) {
    openMainMenu();
    const Point button = findButton("mLotteryClicked")->worldPosition();
    saveDataByKeyValue(KEY_TUTORIAL_STEP, 2);
    // Aimed 50 above the button's middle so that the lower edge of the box crosses the button. A
    // touch just below the edge would then open the summons if the pointer let it pass.
    const Rect box = NewbieGuide::pointAt(*find<MainMenu>(), NewbieGuide::kHighZOrder, button + Point{0, 50})
                         ->clickScope();

    tap({button.x, box.y - 1});
    EXPECT_FALSE(isOnStage("GetLotteryLayer"));
    EXPECT_EQ(tutorialStep(), 2);

    tap({button.x, box.y});
    EXPECT_TRUE(isOnStage("GetLotteryLayer"));
    EXPECT_FALSE(isOnStage("NewbieGuide"));
    EXPECT_EQ(tutorialStep(), 3);
}

TEST_F(TutorialOverlayTest, APointerLeavesStep15AloneAndEndsTheTutorialAfterStep23) {
    openMainMenu();
    saveBoolDataByKey(KEY_TUTORIAL_ON, true);
    // 15 stays as it is, 21 moves on normally, and 23 jumps to 1000, which also switches the
    // tutorial off.
    for (const auto& [before, after] : {std::pair{15, 15}, {21, 22}, {23, 1000}}) {
        saveDataByKeyValue(KEY_TUTORIAL_STEP, before);
        NewbieGuide::pointAt(*find<MainMenu>(), NewbieGuide::kHighZOrder, {320, 700});
        tap({320, 700});
        EXPECT_FALSE(isOnStage("NewbieGuide"));
        EXPECT_EQ(tutorialStep(), after);
        EXPECT_EQ(getBoolDataByKey(KEY_TUTORIAL_ON), after != 1000);
    }
}

TEST_F(TutorialOverlayTest, ATextTakesAWholeTouchAndKeepsItFromTheButtons) {
    openMainMenu();
    saveDataByKeyValue(KEY_TUTORIAL_STEP, 18);
    saveBoolDataByKey(KEY_TUTORIAL_INPUT_FREE, false);
    find<MainMenu>()->addChild(GameIntroduce::creatGameIntroduce(Text::Upgrade));

    // Pressing down changes nothing yet; the release moves the step on and frees the input. The
    // button underneath must get neither half.
    touchDown(findButton("mLotteryClicked")->worldPosition());
    EXPECT_EQ(tutorialStep(), 18);
    touchUp(findButton("mLotteryClicked")->worldPosition());
    EXPECT_EQ(tutorialStep(), 19);
    EXPECT_TRUE(getBoolDataByKey(KEY_TUTORIAL_INPUT_FREE));
    EXPECT_FALSE(isOnStage("GameIntroduce") || isOnStage("GetLotteryLayer"));
}

TEST_F(TutorialOverlayTest, EveryTextFitsItsBox) {
    openMainMenu();
    for (const int number : {0, 4, 6, 8, 10, 12, 13, 17}) {
        find<MainMenu>()->addChild(GameIntroduce::creatGameIntroduce(static_cast<Text>(number)), 500);
        const Label& label = *find<TextLabel>();
        const Rect text = label.extent();
        // An empty text would fit its box as well, so it is ruled out first.
        EXPECT_GT(text.width, 0) << number;
        EXPECT_TRUE(covers({0, 0, 505, 115}, text)) << label.text();
    }
}

TEST_F(TutorialOverlayTest, TheBattleWaitsForThePointerThatFollowsAText) {
    saveDataByKeyValue(KEY_TRANSFORM_ITEMS, 1);
    startQuietBattle();
    // Gives the arrow of step 6 a target; without one no pointer would appear.
    placeMonster({100, 800}, 1000);
    // Hidden beforehand to show that step 10 brings the button back and the earlier steps do not.
    gamelayer->mRegrationButtonVar->setVisible(false);

    for (const auto& [number, file] :
         {std::pair{4, "Boss/guideFinger.png"}, {6, "Boss/guideArrow.png"}, {10, "Boss/guideFinger.png"}}) {
        SCOPED_TRACE(number);
        stopBattleAt(number);
        tap({320, 480});
        EXPECT_TRUE(isShowing(file));
        EXPECT_TRUE(gamelayer->isBattlePaused());
        EXPECT_EQ(gamelayer->mRegrationButtonVar->isVisible(), number == 10);

        // The touch going down is enough to resume the battle. From step 4, the text has led to 5
        // and the pointer now leads to 6.
        touchDown({55, 55});
        EXPECT_FALSE(gamelayer->isBattlePaused());
        EXPECT_EQ(tutorialStep(), number + 2);
        touchUp({55, 55});
    }
    EXPECT_TRUE(isOnStage("HeroRegration")) << "the last touch went on to the button";
}

TEST_F(TutorialOverlayTest, TheBattleGoesOnWhenThereIsNothingToPointAt) {
    startQuietBattle();
    // No monster or drop has been placed, so the step rises by one for the text and no pointer
    // adds a second.
    for (const int number : {6, 8}) {
        stopBattleAt(number);
        tap({320, 480});
        EXPECT_FALSE(isOnStage("NewbieGuide"));
        EXPECT_FALSE(gamelayer->isBattlePaused());
        EXPECT_EQ(tutorialStep(), number + 1);
    }
}

}  // namespace
}  // namespace lw::game
