// The level map's layouts carry rules that its code does not check. These tests hold them to those rules.
#include <set>

#include "core/Log.h"
#include "data/Documents.h"
#include "menus/NewbieGuide.h"
#include "support/GameTest.h"
#include "ui/Button.h"

namespace lw::game {
namespace {

// The strip along the top of the window in which a level is hidden and takes no taps.
constexpr float kEavesHeight = 90;

/// The parameter is the window's height.
class LevelMapTest : public GameTest, public testing::WithParamInterface<float> {
protected:
    LevelMapTest() : GameTest({.size = {640, GetParam()}}) {
        skipTutorial();
        openMainMenu();
    }

    // Works from the menu or from an open map, which the back key leaves. The count is saved
    // before the map is opened, as its levels are locked by it.
    void openMap(int levelsCleared) {
        if (!isOnStage("MainMenu")) pressKey(Key::Back);
        until("MainMenu");
        saveDataByKeyValue(KEY_LEVELS_CLEARED, levelsCleared);
        press("mLevelStartControl");
        until("LevelLayer");
    }

    static std::string callbackOf(int level) { return formatted("onLevelClicked%02d", level); }

    // Throws if the level has no open button, so ask only for levels that are cleared or next.
    static Rect boxOf(int level) { return findButtons(callbackOf(level)).at(0)->worldBox(); }
    // In a window of 960 a level is in view if it lies wholly between 0 and 870.
    static bool isInView(int level) {
        return boxOf(level).y >= 0 && boxOf(level).top() <= GetParam() - kEavesHeight;
    }

    /// Along the left edge, where no level stands.
    void dragBy(Point offset) { drag({20, 450}, Point{20, 450} + offset); }
};

// 1135 and 1136 are the two sides of the height at which the length of the scroll changes.
INSTANTIATE_TEST_SUITE_P(Heights, LevelMapTest, testing::Values(960, 1135, 1136, 1420));

TEST_P(LevelMapTest, OpensOnTheNextLevelWithAllLaterOnesLocked) {
    for (int cleared = 0; cleared <= kLevelCount; ++cleared) {
        SCOPED_TRACE(cleared);
        openMap(cleared);
        // With everything cleared there is no next level, and the map opens on the last one.
        const int next = std::min(cleared + 1, kLevelCount);
        const std::vector<Button*> open = findButtons("onLevelClicked");
        ASSERT_EQ(open.size(), next);
        EXPECT_EQ(open.back()->callbackName(), callbackOf(next));
        EXPECT_EQ(findButtons("onUnOpenLevelClicked").size(), kLevelCount - next);
        EXPECT_TRUE(isInView(next));
    }
}

TEST_P(LevelMapTest, ClearedNextLockedAndBossLevelsEachLookTheirPart) {
    // The pictures inside a level's button, without the folder. The open levels come first, in their order.
    const auto picturesOf = [](int level) {
        // Open levels followed by locked ones give a list in the order of the levels, so level n
        // is at n - 1.
        std::vector<Button*> buttons = findButtons("onLevelClicked");
        std::ranges::copy(findButtons("onUnOpenLevelClicked"), std::back_inserter(buttons));
        const Button* button = buttons.at(level - 1);
        std::set<std::string> pictures;
        for (const Sprite* sprite : findPictures(".png")) {
            // Climbs from the picture through its parents; it belongs to the level if the button
            // is among them.
            for (const Node* node = sprite; node; node = node->parent()) {
                if (node != button) continue;
                const std::string& name = sprite->frame()->name();
                // Turns "levelmap/lock.png" into "lock.png". A name without a folder stays whole,
                // as npos + 1 is 0.
                pictures.insert(name.substr(name.find('/') + 1));
            }
        }
        return pictures;
    };
    // The picture must be there exactly once; otherwise the point lies outside every level and the
    // checks fail.
    const auto centreOf = [](std::string_view picture) {
        const std::vector<Sprite*> found = findPictures(picture);
        return found.size() == 1 ? found.front()->worldBox().center() : Point{-1, -1};
    };

    for (const int cleared : {0, 1, 3, 4, 19, 35, kLevelCount}) {
        openMap(cleared);
        const int next = cleared + 1;
        for (int level = 1; level <= kLevelCount; ++level) {
            SCOPED_TRACE(testing::Message() << level << " with " << cleared << " cleared");
            const bool boss = level % 4 == 0;
            const char* state = level <= next ? "lit" : "dark";
            // With 4 cleared, level 5 is next, so level 8 shows plaque_dark.png, boss2.png and
            // lock.png.
            std::set<std::string> expected{formatted("%s_%s.png", boss ? "plaque" : "lantern", state)};
            if (boss) expected.insert(formatted("boss%d.png", level / 4));
            if (level < next) expected.insert("cleared.png");
            if (level > next) expected.insert("lock.png");
            if (level <= next) expected.insert("glow.png");
            EXPECT_EQ(picturesOf(level), expected);
        }

        if (next > kLevelCount) {
            EXPECT_FALSE(isShowing("ui/rays.png") || isShowing("levelmap/marker.png"));
            continue;
        }
        // The halo stands on the next level, and the arrow beside it points at it.
        const Rect box = boxOf(next);
        EXPECT_TRUE(box.contains(centreOf("ui/rays.png"))) << next;
        const Point arrow = centreOf("levelmap/marker.png");
        // The arrow must be level with the button and outside it, yet within two widths of its
        // centre, so that it cannot seem to point at a neighbour.
        EXPECT_NEAR(arrow.y, box.center().y, box.height / 2) << next;
        EXPECT_GT(std::abs(arrow.x - box.center().x), box.width / 2) << next;
        EXPECT_LT(std::abs(arrow.x - box.center().x), box.width * 2) << next;
    }
}

TEST_P(LevelMapTest, EveryLevelCanBeDraggedIntoViewAndChosen) {
    openMap(kLevelCount);
    for (int level = 1; level <= kLevelCount; ++level) {
        SCOPED_TRACE(level);
        // The map moves 1.5 units for each unit of the drag. A level centred at 1050 takes a drag
        // of -400, which moves it by -600 to 450.
        dragBy({0, (450 - boxOf(level).center().y) / 1.5f});
        ASSERT_TRUE(isInView(level));
        press(callbackOf(level));
        EXPECT_EQ(getDataByKey(KEY_CURRENT_LEVEL), level);
        ASSERT_TRUE(isOnStage("GameStartLayer"));
        pressKey(Key::Back);
    }
}

TEST_P(LevelMapTest, ADragStopsAtEitherEndAndNeverMovesSideways) {
    openMap(0);
    const Rect start = boxOf(1);
    // The drag slants on purpose: its 200 sideways must have no effect, and its 100 down move the
    // map by 150.
    dragBy({200, -100});
    EXPECT_EQ(boxOf(1).x, start.x);
    EXPECT_NEAR(boxOf(1).y, start.y - 150, 0.1);
    dragBy({0, -5000});
    // The drag asks for 7500, far more than the map has. From 1136 up the window shows more at
    // once, and the scroll is 150 shorter.
    EXPECT_NEAR(boxOf(1).y, start.y - (GetParam() < 1136 ? 3000 : 2850), 0.1);
    dragBy({0, 5000});
    EXPECT_EQ(boxOf(1), start);
}

TEST_P(LevelMapTest, ALevelUnderTheEavesTakesNoTap) {
    constexpr int kLeftmost = 22;
    openMap(kLevelCount);
    // Brings the middle of the button exactly to the lower edge of the eaves, so that its upper
    // half is covered.
    dragBy({0, (GetParam() - kEavesHeight - boxOf(kLeftmost).center().y) / 1.5f});
    const Rect box = boxOf(kLeftmost);
    // Five units above the edge, at both ends of the button, a tap must do nothing; five below it,
    // the same button works.
    for (const float x : {box.x + 1, box.right() - 1}) tap({x, box.center().y + 5});
    ASSERT_TRUE(isOnStage("LevelLayer"));
    tap(box.center() - Point{0, 5});
    EXPECT_TRUE(isOnStage("GameStartLayer"));
}

TEST_P(LevelMapTest, TheAwardIsDueOnlyForALevelNotYetCleared) {
    openMap(4);
    // Level 5 comes first and sets the flag, so level 4 has to clear it and not merely leave it
    // alone.
    for (const auto& [level, due] : {std::pair{5, true}, {4, false}}) {
        press(callbackOf(level));
        EXPECT_EQ(getBoolDataByKey(KEY_LEVEL_AWARD_PENDING), due) << level;
        pressKey(Key::Back);
    }
}

TEST_P(LevelMapTest, ADamagedCountOfClearedLevelsStillGivesAMap) {
    // A negative count is taken as none cleared. The other is the largest int, to which the usual
    // 1 cannot be added; it opens every level.
    for (const auto& [cleared, open] : {std::pair{-5, 1}, {2147483647, kLevelCount}}) {
        openMap(cleared);
        EXPECT_EQ(findButtons("onLevelClicked").size(), open);
        EXPECT_TRUE(isInView(1));
    }
}

TEST_P(LevelMapTest, EachTutorialBoxLiesOnItsButtonAndOnNoOther) {
    const struct {
        int step;
        int cleared;
        const char* button;
    } pointers[] = {{tutorial::kPointAtLevel1, 0, "onLevelClicked01"},
                    {tutorial::kPointAtLevel2, 1, "onLevelClicked02"}};
    // The fixture has switched the tutorial off, and the step alone would not bring the guide up.
    saveBoolDataByKey(KEY_TUTORIAL_ON, true);
    for (const auto& [step, cleared, name] : pointers) {
        saveDataByKeyValue(KEY_TUTORIAL_STEP, step);
        openMap(cleared);
        ASSERT_TRUE(find<NewbieGuide>()) << name;
        const Rect box = find<NewbieGuide>()->clickScope();
        // The box must lie inside its own button, and the loop below makes sure that it touches no
        // other, so that the guide cannot let a wrong level through.
        EXPECT_TRUE(covers(findButton(name)->worldBox(), box)) << name;
        for (const Button* button : findButtons())
            EXPECT_EQ(button->worldBox().intersects(box), button->callbackName() == name) << name;
    }

    // The step still points at level 2 from the last round of the loop.
    openMap(2);
    EXPECT_FALSE(find<NewbieGuide>()) << "level 2 is already cleared";

    saveDataByKeyValue(KEY_TUTORIAL_STEP, tutorial::kPointAtLevelButton);
    pressKey(Key::Back);
    EXPECT_TRUE(covers(findButton("mLevelStartControl")->worldBox(), find<NewbieGuide>()->clickScope()));
    pressKey(Key::Back);
    EXPECT_FALSE(isOnStage("CloseLayer")) << "the tutorial holds the back key";
}

}  // namespace
}  // namespace lw::game
