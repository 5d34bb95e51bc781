/*
 * Checks the screen between the level list and the battle, where a hero is picked from a strip of
 * cards and then started, unlocked or sent to the summons by one and the same button. Picking
 * changes only the hero on show; the stored choice follows when the start button accepts that
 * hero. The tests reach the screen through the hub, move the strip by dragging and read the result
 * from pictures, labels, sounds and the save. A second fixture repeats the tutorial's part of the
 * screen in windows of several heights.
 */
#include <climits>

#include "SubScreenTest.h"
#include "menus/NewbieGuide.h"
#include "shell/Sounds.h"
#include "ui/Button.h"

namespace lw::game {
namespace {

using testing::ElementsAre;

// Inherits the base's constructors so that a derived fixture can pass its own window size.
class PreparationTest : public SubScreenTest {
protected:
    using SubScreenTest::SubScreenTest;

    // Ends by emptying the sound record, so a test hears only what it causes itself.
    void openPreparation() {
        openHub(kLevelMode);
        press("onLevelClicked01");
        until("GameStartLayer");
        wait(1);
        takeSounds();
    }

    /// Drags the strip to the end where that card is, and taps it.
    void pick(int card) {
        // Both drags run along the strip's middle. Cards 4 and 5 need its right end, the others
        // its left, and the strip is dragged back each time because an earlier pick may have left
        // it at the other end.
        const float y = find<TableView>()->worldBox().center().y;
        const Point left{60, y};
        const Point right{580, y};
        card > 3 ? drag(right, left) : drag(left, right);
        press("mPlayer0" + std::to_string(card) + "Clicked");
    }

    /// From the top row down.
    static std::vector<int> litStars() {
        // Stars are grouped by their exact height, highest first. A row without a lit star has no
        // entry, so the result is then shorter rather than holding a 0.
        std::map<float, int, std::greater<>> rows;
        for (const Sprite* star : findPictures("star_on")) ++rows[star->worldPosition().y];
        std::vector<int> counts;
        counts.reserve(rows.size());
        for (const auto& [y, count] : rows) counts.push_back(count);
        return counts;
    }
};

TEST_F(PreparationTest, EachCardShowsItsHeroWithoutStoringIt) {
    // Pellan, who is on show when the screen opens, comes last, so his picture has to return after
    // four others.
    const struct {
        int card;
        std::string name;
        const char* power;
        std::vector<int> stars;
        const char* story;
        const char* caption;
    } cases[] = {
        {2, "Verdax", "02820", {3, 3, 3}, "也是Pellan的导师", "战斗吧"},
        {3, "Tavik", "15300", {5, 5, 5}, "Pellan的父亲", "激活"},
        {4, "Kestrin", "05820", {5, 4, 4}, "来自于未来", "激活"},
        {5, "Ravok", "04740", {4, 3, 4}, "Torvan王子", "激活"},
        {1, "Pellan", "01020", {2, 2, 3}, "虽然年纪不大", "战斗吧"},
    };
    openPreparation();
    for (const auto& hero : cases) {
        SCOPED_TRACE(hero.name);
        pick(hero.card);
        wait(1);
        EXPECT_THAT(takeSounds(), ElementsAre(sound::kPick));
        EXPECT_TRUE(isShowing(hero.name + "1_1_0"));
        EXPECT_TRUE(isShowing("spurt0"));
        EXPECT_EQ(battlePower(), hero.power);
        EXPECT_EQ(litStars(), hero.stars);
        EXPECT_TRUE(findLabel(hero.story));
        EXPECT_TRUE(findLabel(hero.caption));
        EXPECT_EQ(gameConfig().getShowName(), hero.name);
        // The name on show has changed by now, but the stored hero must not.
        EXPECT_EQ(chosenHero(), HeroNumber::Pellan);

        const std::vector<Sprite*> highlights = findPictures("cardChosen");
        ASSERT_EQ(highlights.size(), 1);
        const Button* card = findButton("mPlayer0" + std::to_string(hero.card) + "Clicked");
        EXPECT_TRUE(card->worldBox().contains(highlights[0]->worldPosition()));
    }
}

TEST_F(PreparationTest, ADragScrollsTheStripAndPicksNobody) {
    openPreparation();
    const auto arrowX = [] {
        const std::vector<Sprite*> arrows = findPictures("ui/arrow");
        // NAN fails both comparisons below, so a missing or a second arrow is reported without
        // reading an empty list.
        return arrows.size() == 1 ? arrows[0]->worldPosition().x : NAN;
    };
    EXPECT_GT(arrowX(), 600);
    EXPECT_FALSE(findButton("mPlayer05Clicked"));

    const Point tavik = findButton("mPlayer03Clicked")->worldBox().center();
    // The drag begins on Tavik's card itself; if its touch counted as a tap, he would be on show
    // afterwards.
    drag(tavik, {10, tavik.y});
    EXPECT_LT(arrowX(), 40);
    EXPECT_TRUE(findButton("mPlayer05Clicked"));
    EXPECT_EQ(gameConfig().getShowName(), "Pellan");
}

TEST_F(PreparationTest, TheCardsWaitForATutorialText) {
    openPreparation();
    // With this switch off the cards ignore taps, so neither the pick sound nor another hero may
    // appear.
    saveBoolDataByKey(KEY_TUTORIAL_INPUT_FREE, false);
    pick(2);
    EXPECT_THAT(takeSounds(), testing::IsEmpty());
    EXPECT_TRUE(isShowing("Pellan1_1_0"));
}

TEST_F(PreparationTest, VerdaxJoinsOnTheFirstPressAndFightsOnTheSecond) {
    openPreparation();
    pick(3);
    pick(2);
    takeSounds();
    press("mStartGameClicked");
    step();
    EXPECT_THAT(takeSounds(), ElementsAre(sound::kBuy, sound::kClick));
    EXPECT_TRUE(isOwned(HeroNumber::Verdax));
    EXPECT_EQ(chosenHero(), HeroNumber::Verdax);
    // A new player sees four locked cards, and Verdax's lock is gone right after the first press.
    EXPECT_EQ(countShowing("cardLocked"), 3);
    EXPECT_TRUE(findLabel("战斗吧"));

    press("mStartGameClicked");
    EXPECT_THAT(takeSounds(), ElementsAre(sound::kBuy, sound::kStart));
    until("LoadingLayer");
}

TEST_F(PreparationTest, ALockedHeroLeadsToTheSummonsAndFightsOnceWon) {
    saveDataByKeyValue(KEY_FIVE_DRAWS_DONE, 9);  // the next five-draw brings Ravok
    openPreparation();
    pick(5);
    press("mStartGameClicked");
    // Pressing start for a locked hero opens the summons and stores nothing.
    EXPECT_EQ(chosenHero(), HeroNumber::Pellan);
    EXPECT_EQ(countShowing("cardLocked"), 4);

    wait(1);
    press("mSuperPrizeClicked");
    step();
    // The lock disappears while the summon screen is still open, not just on the way back.
    EXPECT_EQ(countShowing("cardLocked"), 3);

    wait(3);
    press("onLotteryBackClicked");
    press("mStartGameClicked");
    until("GameLayer");
    EXPECT_TRUE(isShowing("Ravok1_1_0"));
}

TEST_F(PreparationTest, TheHeroOnShowFightsAndPellanNeedsNoOwning) {
    // The stored name decides who is on show at the start, hence Ravok's power. Pellan's own flag
    // is cleared to prove that starting him does not depend on it.
    saveDataByKeyValue(KEY_HERO_NAME, "Ravok");
    saveBoolDataByKey(KEY_RAVOK_OWNED, true);
    saveBoolDataByKey(KEY_PELLAN_OWNED, false);
    openPreparation();
    EXPECT_EQ(battlePower(), "04740");

    pick(1);
    press("mStartGameClicked");
    until("LoadingLayer");
    EXPECT_EQ(getStringDataByKey(KEY_HERO_NAME), "Pellan");
}

TEST_F(PreparationTest, TheCountsFollowTheSave) {
    saveDataByKeyValue(KEY_FREE_DRAWS, 9);
    openPreparation();
    const auto badge = [] {  // the label above the button's middle
        const Button* button = findButton("mLuckyDrawClicked");
        // Looks through the button's children instead of the visible nodes, so the label is still
        // found when a count of 0 has hidden it.
        for (Label* label : findAll<Label>(button->children()))
            if (label->worldPosition().y > button->worldBox().center().y) return label;
        return static_cast<Label*>(nullptr);
    };
    EXPECT_EQ(badge()->text(), "9");

    saveDataByKeyValue(KEY_FREE_DRAWS, 10);
    saveDataByKeyValue(KEY_REVIVE_ITEMS, 77);
    saveDataByKeyValue(KEY_TRANSFORM_ITEMS, 88);
    step();
    EXPECT_EQ(badge()->text(), "N");
    EXPECT_TRUE(findLabel("77"));
    EXPECT_TRUE(findLabel("88"));

    // A count that has stopped at the largest int still fits its strip.
    saveDataByKeyValue(KEY_REVIVE_ITEMS, INT_MAX);
    step();
    // The widest count there can be: 2147483647, ten digits.
    const Label* count = findLabel(std::to_string(INT_MAX));
    ASSERT_TRUE(count);
    EXPECT_TRUE(covers(count->parent()->worldBox(), count->worldBox()));
    EXPECT_TRUE(covers(Rect::of(winSize), count->worldBox()));

    saveDataByKeyValue(KEY_FREE_DRAWS, 0);
    step();
    EXPECT_FALSE(badge()->isVisible());
    EXPECT_FALSE(isShowing("ui/badge"));
}

TEST_F(PreparationTest, AGiftIsHandedOutOnlyBeforeItsLevel) {
    // Stage 2 belongs to level 2 and stage 4 to level 3. The remaining rows swap the levels or
    // take a stage that has no gift here.
    const struct {
        int stage;
        int level;
        bool due;
    } cases[] = {{2, 2, true}, {2, 3, false}, {4, 3, true}, {4, 2, false}, {3, 2, false}};
    for (const auto& [stage, level, due] : cases) {
        openHub(kLevelMode);
        press("onLevelClicked01");
        // Both values are saved between the press and the wait, in time for the screen that
        // decides about the gift.
        saveDataByKeyValue(KEY_GUIDE_STAGE, stage);
        saveDataByKeyValue(KEY_CURRENT_LEVEL, level);
        wait(0.6);
        EXPECT_EQ(isOnStage("GuideLayer"), due) << "stage " << stage << ", level " << level;
        if (due) {
            EXPECT_EQ(gameConfig().getGuideTag(), stage);
        }
    }
}

class PreparationTutorialTest : public PreparationTest, public testing::WithParamInterface<float> {
protected:
    PreparationTutorialTest() : PreparationTest({.size = {640, GetParam()}}) {}

    /// A touch that the pointer lets through but that misses the button would strand the tutorial.
    void followPointerTo(const char* callback) {
        step(2);
        const NewbieGuide* pointer = find<NewbieGuide>();
        ASSERT_TRUE(pointer) << callback;
        // The box is read once and compared with the button's present box in each of the 90
        // frames, so a button that shrinks or shifts away from it fails too.
        const Rect box = pointer->clickScope();
        for (int i = 0; i < 90; ++i) {  // through every pulse and jolt
            ASSERT_TRUE(covers(findButton(callback)->worldBox(), box)) << callback;
            step();
        }
        tap(box.center());
    }
};

TEST_P(PreparationTutorialTest, EveryClickBoxLiesWithinItsButton) {
    saveDataByKeyValue(KEY_COINS, 200);
    openHub(kLevelMode);
    // The fixture has skipped the tutorial, so it is switched on again here and set to the text
    // about upgrading, with the matching gift stage.
    saveBoolDataByKey(KEY_TUTORIAL_ON, true);
    saveDataByKeyValue(KEY_TUTORIAL_STEP, tutorial::kUpgradeText);
    saveDataByKeyValue(KEY_GUIDE_STAGE, tutorial::kGiftAfterLevel2);
    press("onLevelClicked01");

    until("GameIntroduce");
    tap({320, 480});
    followPointerTo("mPlayerUpgradeClicked");
    followPointerTo("upgradeClicked");
    EXPECT_EQ(upgradeLevel(), 1);
    step(2);
    // Here the pointer's own box is tapped without comparing it with a button; the tap must lead
    // back to the next text.
    tap(find<NewbieGuide>()->clickScope().center());

    until("GameIntroduce");
    tap({320, 480});
    followPointerTo("mStartGameClicked");
    until("LoadingLayer");
    EXPECT_FALSE(getBoolDataByKey(KEY_TUTORIAL_ON));
}

// The width stays 640, so only the vertical layout differs between the runs.
INSTANTIATE_TEST_SUITE_P(WindowHeights, PreparationTutorialTest, testing::Values(960, 1136, 1420));

}  // namespace
}  // namespace lw::game
