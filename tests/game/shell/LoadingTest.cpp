// The screen between the menus and a battle.
#include "audio/Audio.h"
#include "shell/ScreenSwitchLayer.h"
#include "support/GameTest.h"
#include "ui/Label.h"

namespace lw::game {
namespace {

using testing::StartsWith;

class LoadingTest : public GameTest {
protected:
    LoadingTest() {
        skipTutorial();
        saveDataByKeyValue(KEY_GAME_MODE, kLevelMode);
        saveDataByKeyValue(KEY_CURRENT_LEVEL, 22);
        saveDataByKeyValue(KEY_HERO_NAME, nameOf(HeroNumber::Kestrin));
    }
};

TEST_F(LoadingTest, SilencesTheMenusShowsATipAndOpensTheBattleThreeSecondsAfterItsFade) {
    openMainMenu();
    // Music must be playing first, or the silence checked below would prove nothing.
    ASSERT_FALSE(audio().backgroundMusic().empty());
    ScreenSwitchLayer::replaceLayer(screens::kLoading);
    until("LoadingLayer");
    EXPECT_TRUE(audio().backgroundMusic().empty());
    const Label* tip = findLabel("Tips:");
    ASSERT_TRUE(tip);
    EXPECT_THAT(tip->text(), StartsWith("Tips:"));

    // The count starts once the loading screen has arrived. The two waits close in on the three
    // seconds from both sides: no battle after 2.95, but one after 3.05.
    wait(2.95);
    EXPECT_FALSE(isOnStage("GameLayer"));
    wait(0.1);
    EXPECT_TRUE(isOnStage("GameLayer"));
    until("GameLayer");
    EXPECT_TRUE(isShowing("Kestrin1_1"));
}

}  // namespace
}  // namespace lw::game
