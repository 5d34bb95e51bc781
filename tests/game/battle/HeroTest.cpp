// The hero: its entrance, steering, hits and transformation.
#include "battle/HeroRegration.h"
#include "enemies/EnemyRules.h"
#include "scene/Director.h"
#include "support/BattleTest.h"

namespace lw::game {
namespace {

using testing::FloatNear;
using testing::IsEmpty;

class HeroTest : public BattleTest {
protected:
    // The area covers the whole window, so it meets the hero wherever it stands. False therefore
    // means that a shield or the immunity after a hit turned the blow away.
    static bool strike() { return strikeHero(Rect::of(winSize), 1); }

    // Returns right after the press, so the waits in the tests count from the start of the cut-in.
    // One of the three items is spent on it.
    void startAndTransform() {
        saveDataByKeyValue(KEY_TRANSFORM_ITEMS, 3);
        startQuietBattle();
        press("mRegrationClicked");
    }

    void pauseAndContinue() {
        press("mPauseClicked");
        wait(0.5);
        press("mPauseContinueClicked");
    }
};

TEST_F(HeroTest, ADamagedAttackLevelDoesNotDisarmIt) {
    saveDataByKeyValue(KEY_ATTACK_LEVEL, 999);
    startQuietBattle();
    wait(0.2);
    // Level 999 is read as the top level, whose main bullet is picture 3, while the saved number
    // stays as it was.
    EXPECT_TRUE(isShowing("Pellan_b3")) << "the bullet of the top level";
    EXPECT_EQ(getDataByKey(KEY_ATTACK_LEVEL), 999);
}

TEST_F(HeroTest, FliesInShieldedAndThenFollowsTheFingerWithinTheField) {
    openBattle();
    drag({300, 500}, {100, 500});
    // The drag came during the entrance and must be ignored: the hero is still in the middle of
    // the 640 wide field.
    EXPECT_EQ(mHero->position().x, 320);
    EXPECT_FALSE(strike());
    wait(2);
    EXPECT_EQ(gamelayer->mBattleMap->mapSpeed(), 150);

    touchDown({300, 500});
    touchMove({350, 600});
    // The hero goes 1.2 times as far as the finger: 50 points to the right take it from 320 to
    // 380.
    EXPECT_THAT(distance(mHero->position(), {380, 312}), FloatNear(0, 0.01f));
    EXPECT_EQ(mHero->mActionState, Hero::ActionState::BankRight);
    touchMove({347, 600});  // too little to bank the other way
    EXPECT_EQ(mHero->mActionState, Hero::ActionState::BankRight);
    // The finger leaves the field's usable part, so the hero stops at its limits: 40 from the
    // sides, 80 from the bottom and, below, 120 from the top.
    touchMove({0, 0});
    EXPECT_EQ(mHero->position(), (Point{40, 80}));
    EXPECT_TRUE(isShowing("Pellan1_2"));
    touchMove({640, 960});
    EXPECT_EQ(mHero->position(), (Point{600, 840}));
    // The box that can be hit is far smaller than the picture: 25 points square, centred on x =
    // 600 and starting 5 points above the hero's position.
    EXPECT_EQ(mHero->coolideRect(), (Rect{587.5f, 845, 25, 25}));
    touchUp({640, 960});
    EXPECT_TRUE(isShowing("Pellan1_1"));
}

TEST_F(HeroTest, KeepsBeatingItsWingsWhileItIsDragged) {
    startQuietBattle();
    touchDown({300, 300});
    // Fifteen moves the same way keep the hero banking. If each of them restarted the animation,
    // its second picture would never come up.
    for (int i = 1; i <= 15; ++i) touchMove({300 + 8.0f * i, 300});
    EXPECT_TRUE(isShowing("Pellan1_2_02"));
}

TEST_F(HeroTest, AHitFlashesShakesAndGivesTwoSecondsOfImmunity) {
    startQuietBattle(2, HeroNumber::Verdax);
    ASSERT_TRUE(strike());
    wait(0.2);
    EXPECT_EQ(countShowing("battle/heart.png"), 2);
    EXPECT_EQ(countShowing("battle/hurt.png"), 4);
    // The shake moves the whole running scene, so it has to bring the scene back to exactly zero.
    EXPECT_NE(director().runningScene()->position(), Point{});
    wait(1.7);
    EXPECT_FALSE(isShowing("battle/hurt.png"));
    EXPECT_EQ(director().runningScene()->position(), Point{});
    // At 1.9 seconds after the hit the immunity still holds; 0.15 later, at 2.05, the next blow
    // lands.
    EXPECT_FALSE(strike());
    wait(0.15);
    EXPECT_TRUE(strike());
}

TEST_F(HeroTest, OverlappingHitsAndAPauseInTheMiddleLeaveEverythingAtRest) {
    startQuietBattle(2, HeroNumber::Tavik);
    const Sprite* body = findAll<Sprite>(mHero->children()).back();
    ASSERT_TRUE(strike());
    wait(0.25);
    // Entering Attack ends the immunity early, which lets a second hit overlap the first one's
    // effects.
    mHero->heroAction(Hero::ActionState::Attack);  // as at the end of a transformation
    ASSERT_TRUE(strike());
    wait(0.2);
    // Four pictures and not eight: the second hit must not add its own set to one that is still
    // showing.
    EXPECT_EQ(countShowing("battle/hurt.png"), 4);
    pauseAndContinue();
    wait(0.5);
    EXPECT_EQ(director().runningScene()->position(), Point{});
    EXPECT_EQ(body->color(), kWhite);
    EXPECT_FALSE(isShowing("battle/hurt.png"));
}

TEST_F(HeroTest, MoreThanSixHitPointsShowSixHeartsAndKillNobody) {
    saveFloatDataByKey(KEY_HP_BONUS, 2.7f);
    startQuietBattle(2, HeroNumber::Tavik);
    wait(0.5);
    EXPECT_EQ(gameConfig().getHeroHpValue(), 7);
    // The row has room for six hearts, so the seventh point counts without being shown.
    EXPECT_EQ(countShowing("battle/heart.png"), 6);
    EXPECT_FALSE(mHero->mIsDying);
}

TEST_F(HeroTest, TheTransformationKeepsToItsTimeline) {
    saveFloatDataByKey(KEY_TRANSFORM_TIME_BONUS, 2.7f);
    startAndTransform();
    EXPECT_EQ(getDataByKey(KEY_TRANSFORM_ITEMS), 2);

    // Counted from the press, the battle is held at 1.5 seconds and runs again by 1.7. The power
    // form still stands at 8.5 and has ended by 8.7.
    wait(1.5);
    EXPECT_TRUE(gamelayer->isBattlePaused());
    EXPECT_TRUE(gameConfig().getDuringRegration());
    EXPECT_TRUE(isShowing("Pellan_regration"));
    EXPECT_FALSE(strike());

    wait(0.2);
    EXPECT_FALSE(gamelayer->isBattlePaused());
    EXPECT_FALSE(gameConfig().getDuringRegration());
    wait(6.8);
    EXPECT_TRUE(isShowing("Pellan2_1"));
    EXPECT_TRUE(isShowing("Pellan_b7"));
    EXPECT_TRUE(isShowing("regration_energyRing"));
    EXPECT_FALSE(strike());

    wait(0.2);
    EXPECT_FALSE(gameConfig().getIsRegration());
    EXPECT_FALSE(mHero->getIsProtected());
    // The shield goes with the power form, but the button comes back only after the closing
    // effect, by 9.3 seconds. Until then a press could start a second sequence over the first.
    EXPECT_FALSE(gamelayer->mRegrationButtonVar->isEnabled());
    wait(0.6);
    EXPECT_THAT(findAll<HeroRegration>(), IsEmpty());
    EXPECT_TRUE(isShowing("Pellan1_1"));
    EXPECT_TRUE(gamelayer->mRegrationButtonVar->isEnabled());
}

TEST_F(HeroTest, APressSpendsNothingWhileASequenceRunsOrWithoutItems) {
    startAndTransform();
    for (const double seconds : {0.5, 2.0}) {  // in the cut-in, and in the power form
        wait(seconds);
        pauseAndContinue();
        press("mRegrationClicked");
        // Still the 2 left by the first press: a press that starts nothing must not cost an item.
        EXPECT_EQ(getDataByKey(KEY_TRANSFORM_ITEMS), 2);
        EXPECT_EQ(findAll<HeroRegration>().size(), 1u);
    }

    wait(6);
    saveDataByKeyValue(KEY_TRANSFORM_ITEMS, 0);
    press("mRegrationClicked");
    EXPECT_THAT(findAll<HeroRegration>(), IsEmpty());
    EXPECT_EQ(getDataByKey(KEY_TRANSFORM_ITEMS), 0);
}

TEST_F(HeroTest, StandbyEndsThePowerFormAndKeepsTheShield) {
    for (const double seconds : {3.0, 6.8}) {  // in the power form, and in its closing explosion
        SCOPED_TRACE(seconds);
        startAndTransform();
        wait(seconds);
        gamelayer->heroStandbyMethod();
        // Longer than what is left of the sequence, so a late end of the transformation would have
        // switched the shield off or the weapon on by now.
        wait(6);
        EXPECT_FALSE(gameConfig().getIsRegration());
        EXPECT_FALSE(isShowing("regration_energyRing"));
        EXPECT_THAT(findAll<HeroBullets>(), IsEmpty());
        EXPECT_FALSE(strike());
    }
}

TEST_F(HeroTest, LeavingInTheCutInLetsTheNextBossFire) {
    startAndTransform();
    pressKey(Key::Back);
    wait(2);
    ASSERT_TRUE(isOnStage("PauseLayer"));
    // Two seconds would have finished the cut-in, so the flag shows that the pause held it. It
    // lives in gameConfig, which outlasts the battle, and leaving has to clear it or the next boss
    // would hold its fire.
    ASSERT_TRUE(gameConfig().getDuringRegration());
    gamelayer->backMainMeum();
    until("MainMenu");
    EXPECT_FALSE(gameConfig().getDuringRegration());
}

TEST_F(HeroTest, TheBackgroundPausesTheBattleOnlyWhileTransformedAndOnlyOnce) {
    const auto dialogsAfterBackground = [this] {
        background();
        foreground();
        return std::ranges::count(playtest::allNodes(), "PauseLayer",
                                  [](Node* node) { return playtest::classNameOf(*node); });
    };
    startAndTransform();
    EXPECT_EQ(dialogsAfterBackground(), 0);
    wait(2);
    // The cut-in let the first background pass without a dialog, the power form opens one, and the
    // third round must not stack another on top.
    EXPECT_EQ(dialogsAfterBackground(), 1);
    EXPECT_EQ(dialogsAfterBackground(), 1);
}

}  // namespace
}  // namespace lw::game
