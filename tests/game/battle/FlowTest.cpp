// How a battle is paused, won, lost and left, in both modes.
#include <climits>

#include "battle/GameReviveScene.h"
#include "data/TutorialSteps.h"
#include "enemies/Boss.h"
#include "enemies/TalkTonpc.h"
#include "menus/GameWinLayer.h"
#include "support/BattleTest.h"

namespace lw::game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The tests reach the battle through gamelayer, mHero and mBoss, which even lambdas without a
// capture can read. These are shared, not per-test state: they change with each battle opened, and
// gamelayer and mHero are empty once it has been left.
class FlowTest : public BattleTest {
protected:
    // Only writes the number; the battle acts on it in later steps, so a test has to wait before
    // it checks what the death led to.
    static void dropDead() { gameConfig().setHeroHpValue(0); }

    // Credits each kill directly, so no bullet has to land and the moment of the kill is exact.
    void killMonsters(int count) {
        for (int i = 0; i < count; ++i) gamelayer->creditKill(*placeMonster({100, 800}, 1));
    }

    // The choices have to be in place before openBattle, which starts the fight from them. The
    // mode and the boss go through the save, the difficulty through gameConfig.
    void openBossMode(int boss, int difficulty) {
        saveDataByKeyValue(KEY_GAME_MODE, kBossMode);
        saveDataByKeyValue(KEY_BOSS_MODE_BOSS, boss);
        gameConfig().setComplexTag(difficulty);
        openBattle();
    }
};

TEST_F(FlowTest, ThePauseHoldsEverythingUntilThePlayerContinues) {
    // Takes the map's first child along with the units, so two equal snapshots mean that the
    // background stood still as well.
    const auto positions = [] {
        std::vector<Point> all{gamelayer->mBattleMap->children().front()->position()};
        for (Node* unit : findAll<UnitSprite>()) all.push_back(unit->position());
        return all;
    };
    startBattle();
    wait(3);
    pressKey(Key::Back);
    const std::vector<Point> held = positions();
    // A second Back must not close the dialog, and the drag must not reach the hero beneath it.
    pressKey(Key::Back);
    drag({30, 900}, {200, 900});
    wait(2);
    EXPECT_EQ(positions(), held);

    press("mPauseContinueClicked");
    EXPECT_FALSE(isOnStage("PauseLayer"));
    EXPECT_NE(positions(), held);
    press("mPauseClicked");
    EXPECT_TRUE(isOnStage("PauseLayer"));
}

TEST_F(FlowTest, NoPauseBetweenTheWarningAndTheVictoryBreaksTheFight) {
    // Alternates three paused seconds with 0.2 seconds of battle until the condition holds, for at
    // most 200 rounds, or some 40 seconds of battle. An equal node count shows that nothing was
    // spawned or removed during the pause. A failed ASSERT leaves only this lambda, so the test
    // itself goes on to its next stage.
    const auto interruptUntil = [this](const std::function<bool()>& isDone) {
        for (int pause = 0; pause < 200 && !isDone(); ++pause) {
            pressKey(Key::Back);
            // The awaited moment can arrive with the key press itself, and then there may be no
            // dialog left to continue from.
            if (isDone()) break;
            const std::size_t held = playtest::allNodes().size();
            wait(3);
            ASSERT_EQ(playtest::allNodes().size(), held);
            press("mPauseContinueClicked");
            wait(0.2);
        }
        ASSERT_TRUE(isDone());
    };
    saveDataByKeyValue(KEY_TRANSFORM_ITEMS, 1);
    startQuietBattle(4);
    gamelayer->bossWarning();
    interruptUntil([] { return isOnStage("TalkTonpc"); });
    interruptUntil([] { return !isOnStage("TalkTonpc"); });
    press("mRegrationClicked");
    interruptUntil([] { return gameConfig().getIsRegration(); });
    // Sets off the boss's end by hand, so the victory does not depend on a shot landing between
    // two pauses.
    mBoss->setBHp(-1);
    mBoss->hurtExplode(*mHero);
    interruptUntil([] { return isOnStage("GameWinLayer"); });
    wait(5);
    EXPECT_EQ(findAll<GameWinLayer>().size(), 1u);
    EXPECT_FALSE(isOnStage("PauseLayer"));
    EXPECT_EQ(gameConfig().getHeroHpValue(), 2);
}

// Continuing from a pause lets the battle run on under the rest of the cut-in.
TEST_F(FlowTest, AFightThatBeginsDuringTheCutInLeavesTheHeroItsShield) {
    saveDataByKeyValue(KEY_TRANSFORM_ITEMS, 1);
    startQuietBattle(4);
    gamelayer->bossWarning();
    until("TalkTonpc", 10);
    // Takes the dialogue away without starting the fight and frees the buttons by hand, so that
    // talkEnd below can begin the fight at a chosen moment, in the middle of the cut-in.
    find<TalkTonpc>()->removeFromParent();
    gamelayer->setButtonsEnabled(true);
    press("mRegrationClicked");
    press("mPauseClicked");
    wait(0.5);
    press("mPauseContinueClicked");
    mBoss->talkEnd();
    wait(3);
    // The hero must still be transformed here, or the shield checked next would say nothing about
    // the transformation.
    EXPECT_TRUE(gameConfig().getIsRegration());
    EXPECT_TRUE(mHero->getIsProtected());
}

TEST_F(FlowTest, TheTutorialsOpeningHasAllFiveHeroesOnAnyLevel) {
    saveBoolDataByKey(KEY_TUTORIAL_ON, true);
    saveDataByKeyValue(KEY_TUTORIAL_STEP, tutorial::kSteeringText);
    openBattle(2);
    // The picture's name is the hero's name with "1_1" added, as in "Pellan1_1".
    for (const HeroIdentity& hero : kHeroes) EXPECT_TRUE(isShowing(std::string(hero.name) + "1_1"));
    until("GameIntroduce", 3);
    // Five heroes are seen in the opening, but only one may be a real Hero node by the time the
    // text comes up.
    EXPECT_EQ(findAll<Hero>().size(), 1u);
}

TEST_F(FlowTest, ItemCountsThatHaveStoppedAtTheLargestIntFitTheirPlaces) {
    saveDataByKeyValue(KEY_REVIVE_ITEMS, INT_MAX);
    saveDataByKeyValue(KEY_TRANSFORM_ITEMS, INT_MAX);
    startQuietBattle();
    // With a 32-bit int this is 2147483647, ten digits, the widest count the labels ever have to
    // hold.
    const std::string digits = std::to_string(INT_MAX);
    const auto labelSaying = [](const std::string& text) -> const Label* {
        for (const Label* label : findAll<Label>(playtest::visibleNodes()))
            if (label->text() == text) return label;
        return nullptr;
    };
    // Both counts have the same digits. The comparison is exact and only the revive count carries
    // the ×, so the two searches cannot find the same label.
    const Label* revives = labelSaying("×" + digits);
    const Label* transforms = labelSaying(digits);
    ASSERT_TRUE(revives && transforms);
    for (const Sprite* coin : findPictures("ui/coin.png"))
        EXPECT_FALSE(coin->worldBox().intersects(revives->worldBox()));
    EXPECT_TRUE(covers(transforms->parent()->worldBox(), transforms->worldBox())) << "on its badge";
}

TEST_F(FlowTest, AnItemRevivesTheHeroAndTheNextDeathEndsTheBattle) {
    saveDataByKeyValue(KEY_REVIVE_ITEMS, 1);
    startQuietBattle(7);
    dropDead();
    wait(2.2);
    EXPECT_EQ(gameConfig().getHeroHpValue(), 2);
    EXPECT_TRUE(mHero->getIsProtected());
    EXPECT_TRUE(findLabel("×0"));
    // The revival's shield is still up 2.2 seconds after the death and must be gone by 4.9.
    wait(2.7);
    EXPECT_FALSE(mHero->getIsProtected());
    // The hero moves 1.2 times as far as the finger: 100 points to the left take it from 320 to
    // 200.
    drag({300, 500}, {200, 500});
    EXPECT_NEAR(mHero->position().x, 200, 0.1);

    // Gold picked up in a battle that is then lost must not reach the saved coins, so their count
    // is noted before the death.
    gameConfig().setGoldValue(50);
    const int coins = getDataByKey(KEY_COINS);
    dropDead();
    until("GameReviveScene", 3);
    wait(0.5);
    // Back must leave the prompt as it is, with its cancel button still working.
    pressKey(Key::Back);
    press("mReviveCancleClicked");
    until("TemplateALayer");
    // ElementsAre allows nothing else in between, so the first death, which an item made good,
    // must not be reported as a failure.
    EXPECT_THAT(takeAnalytics(), ElementsAre("start level7", "fail level7"));
    EXPECT_EQ(getDataByKey(KEY_COINS), coins);
    step();
    EXPECT_FALSE(gamelayer);
}

TEST_F(FlowTest, TheTutorialRevivesForNothing) {
    saveDataByKeyValue(KEY_REVIVE_ITEMS, 1);
    startQuietBattle(1);
    saveBoolDataByKey(KEY_TUTORIAL_ON, true);
    saveDataByKeyValue(KEY_TUTORIAL_STEP, tutorial::kSummonText);
    dropDead();
    wait(2.2);
    EXPECT_EQ(gameConfig().getHeroHpValue(), 2);
    // The hero is back with 2 hit points and the one item is still there, so the revival cost
    // nothing.
    EXPECT_EQ(getDataByKey(KEY_REVIVE_ITEMS), 1);
}

TEST_F(FlowTest, ATutorialArrowWithNothingToPointAtStopsNothing) {
    startQuietBattle(1);
    saveBoolDataByKey(KEY_TUTORIAL_ON, true);
    // With neither a power-up nor a monster on the field, a pause would wait for a tap on
    // something that is not there.
    for (const int arrow : {tutorial::kArrowOverPowerUp, tutorial::kArrowOverMonster}) {
        saveDataByKeyValue(KEY_TUTORIAL_STEP, arrow);
        gamelayer->guidepause();
        EXPECT_FALSE(gamelayer->isBattlePaused());
    }
    // The saved step is still kArrowOverMonster, the last of the loop, so the same call now has a
    // target and does pause.
    placeMonster({100, 800}, 1);
    gamelayer->guidepause();
    EXPECT_TRUE(gamelayer->isBattlePaused());
    tap({320, 480});
    EXPECT_FALSE(gamelayer->isBattlePaused());
}

TEST_F(FlowTest, APowerUpThatFallsBeforeTheFirstMonsterIsTaughtDoesNotFreezeTheBattle) {
    startQuietBattle();
    saveBoolDataByKey(KEY_TUTORIAL_ON, true);
    saveDataByKeyValue(KEY_TUTORIAL_STEP, tutorial::kMonsterText);
    // Chooses the drop by hand, so that a power-up comes up while the tutorial still stands at its
    // monster text. A single tap must then be enough to let the battle run again.
    gamelayer->setDropId(DropKind::PowerUp);
    gamelayer->determineWhetherAPowerfulMonsterExists();
    until("GameIntroduce", 1);
    tap({320, 480});
    EXPECT_FALSE(gamelayer->isBattlePaused());
}

TEST_F(FlowTest, ThePauseDialogOpensOverACutInButNotOverTheTutorial) {
    saveDataByKeyValue(KEY_TRANSFORM_ITEMS, 1);
    startQuietBattle();
    press("mRegrationClicked");
    pressKey(Key::Back);
    wait(0.5);
    press("mPauseContinueClicked");
    ASSERT_TRUE(waitFor([] { return gameConfig().getIsRegration(); }, 3));

    // The tutorial is switched on only now, so that the first half shows the dialog opening over a
    // cut-in without it.
    saveBoolDataByKey(KEY_TUTORIAL_ON, true);
    saveDataByKeyValue(KEY_TUTORIAL_STEP, tutorial::kTransformText);
    gamelayer->guidepause();
    background();
    foreground();
    pressKey(Key::Back);
    EXPECT_FALSE(isOnStage("PauseLayer"));
}

TEST_F(FlowTest, ADeathAroundTheWinEndsInExactlyOneScreen) {
    for (const int items : {0, 1}) {
        for (const double lead : {2.5, 1.5, 0.0, -1.5, -2.5}) {  // seconds from the death to the win
            SCOPED_TRACE(testing::Message() << items << " items, lead " << lead);
            saveDataByKeyValue(KEY_REVIVE_ITEMS, items);
            startQuietBattle();
            gamelayer->runAction(sequence(delay(3), call(gamelayer.get(), &GameLayer::gameWin)));
            // The win is due at 3 seconds and the death comes at 3 - lead: at 0.5 seconds for a
            // lead of 2.5, at 5.5 for one of -2.5.
            wait(3 - lead);
            dropDead();
            wait(12);

            // Only the lead of 2.5 gives the death time to run its course before the win. At 1.5
            // the win overtakes it, so no prompt appears and no item is spent.
            const bool diedFirst = lead > 2;
            const bool isLost = diedFirst && items == 0;
            EXPECT_EQ(findAll<GameReviveScene>().size(), isLost ? 1u : 0u);
            EXPECT_EQ(findAll<GameWinLayer>().size(), isLost ? 0u : 1u);
            EXPECT_EQ(getDataByKey(KEY_REVIVE_ITEMS), diedFirst ? 0 : items);
        }
    }
}

TEST_F(FlowTest, ADeathAroundTheWarningOrTheDialogueEndsInARevivalOrThePrompt) {
    for (const int items : {0, 1}) {
        for (const double lead :
             {2.5, 1.0, 0.2, -1.0, -4.0, -7.0}) {  // seconds from the death to the warning
            SCOPED_TRACE(testing::Message() << items << " items, lead " << lead);
            saveDataByKeyValue(KEY_REVIVE_ITEMS, items);
            startQuietBattle(4);
            gamelayer->runAction(sequence(delay(3), call(gamelayer.get(), &GameLayer::bossWarning)));
            // The deaths fall between 0.5 and 10 seconds into the battle, from well before the
            // warning to long after it.
            wait(3 - lead);
            dropDead();

            if (items == 0) {
                until("GameReviveScene");
                wait(0.5);
                press("mReviveCancleClicked");
                until("TemplateALayer");
                continue;
            }
            // Damage on the boss proves that the fight really began and that the revived hero is
            // shooting again.
            ASSERT_TRUE(waitFor([] { return mBoss && mBoss->hpPercent() < 100; }, 40));
            ASSERT_TRUE(waitFor([] { return mHero && !mHero->getIsProtected(); }, 5));
            wait(3);
            // The hero has to be back at its usual height, between 179 and 193, and not stuck
            // where the death or the warning left it.
            EXPECT_NEAR(mHero->position().y, 186, 7);
        }
    }
}

TEST_F(FlowTest, TheStreakLastsTwoSecondsAndNeverCancelsAnAnnouncement) {
    startQuietBattle(4);
    killMonsters(1);
    wait(5);
    EXPECT_FALSE(isShowing("battle/combo.png"));
    killMonsters(1);
    // The streak outlives 120 steps and ends with the next one. The kill that follows starts the
    // time anew, which is why the count is zero only after a further 121.
    step(120);
    EXPECT_TRUE(isShowing("battle/combo.png"));
    killMonsters(1);
    step(121);
    EXPECT_EQ(gamelayer->mKillStreak, 0);
    wait(0.5);
    EXPECT_FALSE(isShowing("battle/combo.png"));
    EXPECT_EQ(gameConfig().getKeeppingKillHighScore(), 3);

    gamelayer->bossWarning();
    killMonsters(2);
    until("Boss", 3);
    gamelayer->gameWin();
    // The condition has a side effect: each check kills another monster, so the streak keeps being
    // renewed while the victory announcement is due.
    EXPECT_TRUE(waitFor(
        [this] {
            killMonsters(1);
            return isOnStage("GameWinLayer");
        },
        8));
}

TEST_F(FlowTest, ABossModeFightKeepsItsDifficultyThroughARestartAndIsWon) {
    openBossMode(9, 1);
    until("Boss");
    const int easyHp = mBoss->getBHp();

    openBossMode(9, 3);
    gamelayer->pause();
    gamelayer->rePlay();
    until("LoadingLayer");
    until("Boss", 15);
    EXPECT_EQ(gameConfig().getComplexTag(), 3);
    // Difficulty 3 gives this boss twice the health of difficulty 1, so the doubled number shows
    // that the restart kept the strength itself and not just the tag.
    EXPECT_EQ(mBoss->getBHp(), 2 * easyHp);
    EXPECT_THAT(findAll<Monster>(), IsEmpty());

    ASSERT_TRUE(waitFor([] { return !mHero->getIsProtected(); }, 10));
    EXPECT_TRUE(gamelayer->mRegrationButtonVar->isEnabled());
    // Keeps the hero alive for the up to 30 seconds in which its own fire has to finish the boss.
    mHero->setIsProtected(true);
    mBoss->setBHp(0);
    until("BossWinLayer", 30);
    EXPECT_GT(gameConfig().getGoldValue(), 0);
    pressKey(Key::Back);
    EXPECT_FALSE(isOnStage("PauseLayer"));
}

TEST_F(FlowTest, ABattleLeavesNothingBehind) {
    const auto objectsAfterABattle = [this] {
        saveDataByKeyValue(KEY_TRANSFORM_ITEMS, 1);
        startBattle(12, HeroNumber::Ravok);
        wait(4);
        press("mRegrationClicked");
        wait(4);
        gamelayer->backMainMeum();
        until("MainMenu");
        wait(2);
        return Ref::liveCount();
    };
    // The first battle may create objects that are kept for good, so the second is measured
    // against it and not against the count before any battle.
    const std::size_t first = objectsAfterABattle();
    EXPECT_EQ(objectsAfterABattle(), first);
    EXPECT_FALSE(gamelayer || mHero || mMonsterArary || mMonsterPath || mPropsBatchNode);
}

}  // namespace
}  // namespace lw::game
