// The whole tutorial, from the first launch to the fourth gift.
#include <map>
#include <numeric>

#include "battle/DropObjects.h"
#include "enemies/Monster.h"
#include "menus/NewbieGuide.h"
#include "support/NewPlayerTest.h"
#include "ui/Button.h"

namespace lw::game {
namespace {

using namespace tutorial;

// Holds the steps whose pointer belongs on a button. The two arrows of the battle have moving
// targets and are checked by their own methods.
const std::map<int, const char*> kButtonMeant = {
    {kPointAtLevelButton, "mLevelStartControl"},  {kPointAtLevel1, "onLevelClicked01"},
    {kPointAtStart, "mStartGameClicked"},         {kPointAtTransform, "mRegrationClicked"},
    {kPointAtDraw, "mFreePrizeCliced"},           {kPointAtPrize, "mGetLotteryClicked"},
    {kPointAtSummonBack, "onLotteryBackClicked"}, {kPointAtVictoryBack, "mBackLevelClicked"},
    {kPointAtLevel2, "onLevelClicked02"},         {kPointAtUpgradeScreen, "mPlayerUpgradeClicked"},
    {kPointAtUpgrade, "upgradeClicked"},          {kPointAtUpgradeBack, "mBackControl"},
    {kPointAtLastStart, "mStartGameClicked"},
};

/// By the window's height and the seed.
class Tutorial : public NewPlayerTest, public testing::WithParamInterface<std::tuple<int, int>> {
protected:
    // The parameter holds the height first and the seed second, in the order of the Combine call
    // at the end.
    Tutorial()
        : NewPlayerTest({.seed = static_cast<std::uint64_t>(std::get<1>(GetParam())),
                         .size = {640, static_cast<float>(std::get<0>(GetParam()))}}) {}

    // Called for each situation the play comes to. Gifts are noted before the early return,
    // because they also appear when nothing is being taught.
    void notePrompt() {
        if (front() == "GuideLayer") mGifts.push_back(getDataByKey(KEY_GUIDE_STAGE));
        if (!isTaught()) return;
        mSteps.push_back(tutorialStep());
        if (tutorialStep() == kArrowOverMonster) expectArrowAtMonster();
        if (tutorialStep() == kArrowOverPowerUp) expectArrowAtPowerUp();
        if (kButtonMeant.contains(tutorialStep())) expectPointerOn(kButtonMeant.at(tutorialStep()));
    }

    // Takes the arrow to be the pointer's first child and needs a pointer on the stage.
    static float arrowX() { return find<NewbieGuide>()->children().front()->position().x; }

    static void expectArrowAtMonster() {
        const float arrow = arrowX();
        // The positions are compared exactly: the arrow must have been given a monster's own x,
        // and neither may have moved since.
        EXPECT_TRUE(std::ranges::any_of(
            findAll<Monster>(), [arrow](const Monster* monster) { return monster->position().x == arrow; }));
    }

    static void expectArrowAtPowerUp() {
        const float arrow = arrowX();
        EXPECT_TRUE(std::ranges::any_of(findAll<DropObjects>(), [arrow](const DropObjects* drop) {
            // The kind has to match as well, so an arrow over some other drop does not count.
            return drop->getObjectIndex() == static_cast<int>(DropKind::PowerUp) &&
                   drop->position().x == arrow;
        }));
    }

    static void expectPointerOn(const char* callback) {
        constexpr float kNearEnough = 25;
        const NewbieGuide* pointer = find<NewbieGuide>();
        const Button* button = findButton(callback);
        // Stops here before a null pointer is used; a disabled button fails too, as a tap on it
        // would lead nowhere.
        ASSERT_TRUE(pointer && button && button->isEnabled()) << "step " << tutorialStep();
        // The centres may lie a little apart, but by less than 25 units.
        EXPECT_LT(distance(pointer->clickScope().center(), button->worldBox().center()), kNearEnough)
            << "step " << tutorialStep();
    }

    std::vector<int> mSteps;
    std::vector<int> mGifts;
};

TEST_P(Tutorial, LeadsANewPlayerThroughEveryStepAndEveryGift) {
    std::vector<std::string> leftAlone;
    // The condition also does the recording: it notes the prompt, lists the screens that give no
    // guidance while the tutorial is unfinished, and ends the play once the stage has passed the
    // gift before level 3.
    ASSERT_TRUE(playUntil([&] {
        notePrompt();
        if (!isPrompted() && tutorialStep() != kFinished) leftAlone.push_back(front());
        return getDataByKey(KEY_GUIDE_STAGE) > kGiftBeforeLevel3;
    })) << "at step "
        << tutorialStep();

    // The numbers from 0 up to and including the last start. Comparing whole lists makes a
    // skipped, repeated or swapped step fail.
    std::vector<int> everyStep(kPointAtLastStart + 1);
    std::iota(everyStep.begin(), everyStep.end(), 0);
    EXPECT_EQ(mSteps, everyStep);
    EXPECT_THAT(mGifts, testing::ElementsAre(1, 2, 3, 4));
    // Only on the splash screen and before the first chest, where there is just one thing to tap.
    EXPECT_THAT(leftAlone, testing::ElementsAre("", "GameWinLayer"));

    EXPECT_EQ(tutorialStep(), kFinished);
    EXPECT_FALSE(getBoolDataByKey(KEY_TUTORIAL_ON));
    // The tutorial itself accounts for one draw and one upgrade, so a higher count would mean that
    // a prompt was acted on twice.
    EXPECT_EQ(getDataByKey(KEY_FREE_DRAWS_DONE), 1);
    EXPECT_EQ(upgradeLevel(), 1);
}

// Three heights with three seeds each make nine complete runs.
INSTANTIATE_TEST_SUITE_P(Windows, Tutorial,
                         testing::Combine(testing::Values(960, 1136, 1420), testing::Values(1, 2, 3)));

}  // namespace
}  // namespace lw::game
