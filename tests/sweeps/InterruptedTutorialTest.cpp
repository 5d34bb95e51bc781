// Whatever step the game is closed at, by quitting or by a kill, the player can go on.
#include "support/NewPlayerTest.h"

namespace lw::game {
namespace {

enum class Closing { Quit, Kill };

// GoogleTest finds this by argument lookup and uses it to show the parameter, so a failure reads
// Kill rather than a raw value.
void PrintTo(Closing closing, std::ostream* out) {
    *out << (closing == Closing::Quit ? "Quit" : "Kill");
}

class InterruptedTutorial : public NewPlayerTest,
                            public testing::WithParamInterface<std::tuple<int, Closing>> {
protected:
    bool playsOnToLevel(int level) {
        return playUntil([level] { return getDataByKey(KEY_LEVELS_CLEARED) == level; });
    }
};

TEST_P(InterruptedTutorial, LetsThePlayerGoOnAfterARestart) {
    const int step = std::get<0>(GetParam());
    const Closing closing = std::get<1>(GetParam());
    // playUntil() checks before each move, so the game is closed with the step just reached and
    // its move still to be made.
    ASSERT_TRUE(playUntil([step] { return tutorialStep() == step; }));
    if (closing == Closing::Quit) {
        restart();
    } else {
        relaunchAfterKill();
    }
    ASSERT_TRUE(playsOnToLevel(3)) << "stuck at step " << tutorialStep();
    EXPECT_TRUE(getBoolDataByKey(KEY_TUTORIAL_INPUT_FREE)) << "or no hero could be chosen";
    goHome(*this);
}

// Range() leaves out its end, so the + 1 brings in kPointAtLastStart itself. Each step is tried
// with both closings.
INSTANTIATE_TEST_SUITE_P(Steps, InterruptedTutorial,
                         testing::Combine(testing::Range(0, tutorial::kPointAtLastStart + 1),
                                          testing::Values(Closing::Quit, Closing::Kill)));

}  // namespace
}  // namespace lw::game
