// Whatever step the game is closed at, the player can go on.
#include "support/NewPlayerTest.h"

namespace lw::game {
namespace {

class InterruptedTutorial : public NewPlayerTest, public testing::WithParamInterface<int> {
protected:
    bool playsOnToLevel(int level) {
        return playUntil([level] { return getDataByKey(KEY_LEVELS_CLEARED) == level; });
    }
};

TEST_P(InterruptedTutorial, LetsThePlayerGoOnAfterARestart) {
    ASSERT_TRUE(playUntil([] { return tutorialStep() == GetParam(); }));
    restart();
    ASSERT_TRUE(playsOnToLevel(3)) << "stuck at step " << tutorialStep();
    EXPECT_TRUE(getBoolDataByKey(KEY_TUTORIAL_INPUT_FREE)) << "or no hero could be chosen";
    goHome(*this);
}

INSTANTIATE_TEST_SUITE_P(Steps, InterruptedTutorial, testing::Range(0, tutorial::kPointAtLastStart + 1));

}  // namespace
}  // namespace lw::game
