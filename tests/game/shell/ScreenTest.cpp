// What every screen inherits: its figures and counters, and where it puts the screens that it opens.
#include "scene/Director.h"
#include "shell/ScreenSwitchLayer.h"
#include "shell/Sounds.h"
#include "support/GameTest.h"

namespace lw::game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Screen : public GameTest {
protected:
    Screen() {
        director().replaceScene(Scene::around(mScreen));
        step();
    }

    // This reference keeps the screen alive after the scene around it is replaced, so a test can
    // still ask whether it is running. It is set before the constructor's body uses it.
    RefPtr<ScreenSwitchLayer> mScreen = make<ScreenSwitchLayer>();
};

TEST_F(Screen, BattlePowerFollowsTheHeroAndEachUpgrade) {
    const auto powers = [] {
        std::vector<int> all;
        for (const HeroIdentity& hero : kHeroes)
            all.push_back(ScreenBaseLayer::getFightingValues(hero.number));
        return all;
    };
    EXPECT_THAT(powers(), ElementsAre(1020, 2820, 4740, 5820, 15300));
    saveFloatDataByKey(KEY_TRANSFORM_TIME_BONUS, 1);
    saveFloatDataByKey(KEY_RAMPAGE_TIME_BONUS, 2);
    saveFloatDataByKey(KEY_COIN_BONUS, 1);
    // A second of transformation or rampage is worth 900 and a percent of coins 90, so the two
    // seconds of rampage bring 1800.
    EXPECT_EQ(powers().front(), 1020 + 900 + 1800 + 90);

    saveFloatDataByKey(KEY_TRANSFORM_TIME_BONUS, 5);
    saveFloatDataByKey(KEY_RAMPAGE_TIME_BONUS, 5);
    saveFloatDataByKey(KEY_COIN_BONUS, 50);
    // Level 999 gives the same power as level 50, so the attack counts no further than the top of
    // the ladder.
    for (const int level : {50, 999}) {
        saveDataByKeyValue(KEY_ATTACK_LEVEL, level);
        EXPECT_EQ(powers().back(), 90720);
    }
}

TEST_F(Screen, ACounterRollsUpInThreeHundredsAndSettlesOnItsTarget) {
    auto* label = BitmapLabel::create("", "fnt/coin_24.fnt");
    mScreen->addChild(label);
    const auto rollTo = [&](int target, int steps) {
        mScreen->marqueePlus(target, label);
        std::string shown;
        for (; steps > 0; --steps) {
            step();
            shown += label->text() + ' ';
        }
        return shown;
    };
    // The counter may pass its target by part of a step: 1200 is shown once before it settles on
    // 1000. A target of 0 is shown at once.
    EXPECT_EQ(rollTo(1000, 6), "300 600 900 1200 1000 1000 ");
    EXPECT_EQ(rollTo(0, 2), "0 0 ");
    label->removeFromParent();
    // Nothing is checked here; the steps just have to run through with the label gone.
    step(2);
}

TEST_F(Screen, ALoopingSpriteStartsOnItsFirstFrameAndLoopsFromFrameOne) {
    Sprite* face = ScreenBaseLayer::ccAnimationLoader("rebt03.png", "rebt0%d.png",
                                                      "Published-iOS/ccbResources/bt-reg.plist", 0.2f, 2);
    mScreen->addChild(face);
    std::vector<std::string> shown{face->frame()->name()};
    // A frame lasts 0.2 seconds, which is 12 steps at 60 a second. The opening picture gives way
    // after one step and does not come back in the loop.
    for (const int steps : {1, 12, 12}) {
        step(steps);
        shown.push_back(face->frame()->name());
    }
    EXPECT_THAT(shown, ElementsAre("rebt03.png", "rebt01.png", "rebt02.png", "rebt01.png"));
}

TEST_F(Screen, SoundsObeyTheSwitch) {
    mScreen->playSound(sound::kClick);
    saveBoolDataByKey(KEY_SOUND_ON, false);
    mScreen->playSound(sound::kBack, true);
    EXPECT_THAT(takeSounds(), ElementsAre(sound::kClick));
}

TEST_F(Screen, PlacesWhatItOpensOverOrUnderItself) {
    const struct {
        void (ScreenSwitchLayer::*open)(const ScreenFile&);
        int zOrder;
        int tag;
        const char* placed;
    } kCases[] = {
        {&ScreenSwitchLayer::openLayer, 3000, 122, "Scene"},
        {&ScreenSwitchLayer::openLotteryLayer, 3000, 124, "Scene"},
        {&ScreenSwitchLayer::openGuideLayer, 3000, 124, "Scene"},
        {&ScreenSwitchLayer::openGameWinLayer, 3000, Node::kNoTag, "Scene"},
        {&ScreenSwitchLayer::addLayer, -100, Node::kNoTag, "Scene"},
        {&ScreenSwitchLayer::addLevelLayer, -100, Node::kNoTag, "CloseLayer"},
    };
    for (const auto& [open, zOrder, tag, placed] : kCases) {
        std::invoke(open, *mScreen, screens::kExitDialog);
        // The child is looked up at index 0, so each round has to clear the screen for the next.
        const Node* child = mScreen->children().at(0);
        EXPECT_EQ(std::tuple(child->zOrder(), child->tag(), playtest::classNameOf(*child)),
                  std::tuple(zOrder, tag, placed));
        EXPECT_TRUE(isOnStage("CloseLayer"));
        mScreen->removeAllChildren();
    }
}

TEST_F(Screen, IsReplacedThroughAFadeOfHalfASecond) {
    for (const auto replace : {&ScreenSwitchLayer::replaceLayer, &ScreenSwitchLayer::openGameLayer}) {
        replace(screens::kSplash);
        // Half a second is 30 steps, and the change ends in the step after them.
        step(30);
        EXPECT_TRUE(director().isChangingScene());
        step();
        EXPECT_FALSE(director().isChangingScene());
        EXPECT_FALSE(mScreen->isRunning());
    }
}

TEST_F(Screen, AFileThatCannotBeReadOpensAnEmptyContainer) {
    const ScreenFile absent{"Absent.ccbi", "Absent", screens::kSplash.loader};
    mScreen->addLevelLayer(absent);
    mScreen->openLotteryLayer(absent);
    // Two openings leave a single child with nothing in it, and the missing file is listed once
    // although it was asked for twice.
    ASSERT_EQ(mScreen->children().size(), 1U);
    EXPECT_THAT(mScreen->children().front()->children(), IsEmpty());
    EXPECT_THAT(package().missing(), ElementsAre("Absent.ccbi"));
    // Lets go of the screen before the restart, so that it does not outlive the game it was made
    // in.
    mScreen = nullptr;
    restart();  // which forgets what was missed
}

}  // namespace
}  // namespace lw::game
