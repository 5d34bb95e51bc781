// The boss from its entrance to its drops: dialogues, timeline, bullets, phases, and a hero who dies
// meanwhile.
#include "EnemyTest.h"
#include "battle/ClsBulletNode.h"
#include "enemies/BossBullet.h"
#include "enemies/BossHPArticle.h"
#include "render/Renderer.h"
#include "ui/Label.h"

namespace lw::game {
namespace {

// Drives one boss through a simulated battle, step by step, and measures when dialogues, poses,
// bullets and the next phase turn up. A test first edits the content tables on gamelayer, then
// lets the boss in through bossWarning or meetBoss, so replaced rows must be in place before the
// fight starts. Hits are simulated by writing the hit points and then reporting a hit, which keeps
// damage exact. Expected times allow one step of slack, because who runs first within a step is
// not fixed.
class BossTest : public EnemyTest {
protected:
    BossTest() { openEmptyField(4); }

    static const ProgressBar& bar() { return bBossHPArticle->topBar(); }
    static std::string pose() { return mBoss->body().frame()->name(); }

    /// Two steps, at ticks 5 and 40, of bullets that stay where they start. The boss stands at (320, 768).
    static void useSimpleTimeline() {
        GameLayer& content = *gamelayer;
        // Steps are found by the behaviour id of the phase, so the new rows have to carry the id
        // that the level's first phase already uses.
        const std::string key = content.mBossConfigVector[0].phaseBehaviorId;
        content.mBossBehaviorVector = {{.key = key, .t = 5, .attackBullet = "three", .actionId = 3},
                                       {.key = key, .t = 40, .attackBullet = "one", .actionId = 4}};
        // The second value is the tick within the group: "three" fires at 0, 5 and 25, hence gaps
        // of 0.5 s and 2 s between its bullets.
        content.mBossBulletGroupConfigVector = {{"three", 0, "bead", 2.6},
                                                {"three", 5, "bead", 0.2},
                                                {"three", 25, "bead", 0.2},
                                                {"one", 0, "bead", 0.2}};
        content.mBossBulletBGConfigVector = {
            {{.key = "bead", .bulletCoding = "still", .bulletNumber = 1, .bulletGroup = 1}}};
        content.mBossBulletElementConfigVector = {{.key = "still", .picID = 1}};
        // No route has this name, so the boss keeps its place and positions can be compared with
        // constants.
        content.mBossConfigVector[0].bossRoute = "nowhere";
    }

    // Compares for equality, so call it before the number is exceeded. Bullets that still wait
    // unseen for their turn are counted too.
    double secondsUntilBullets(std::size_t count) {
        return secondsUntil([=] { return findAll<BossBullet>().size() == count; });
    }

    // The items are saved before the hit points drop below zero, so that they are known when the
    // step deals with the death.
    void killHero(int reviveItems) {
        saveDataByKeyValue(KEY_REVIVE_ITEMS, reviveItems);
        gameConfig().setHeroHpValue(-1);
        step();
    }
};

TEST_F(BossTest, EntersSpeaksFightsAndDies) {
    gamelayer->mBossConfigVector[0].enterAnimation = "in";
    // Route units are 16 points: the boss comes from x = -16, outside the left edge, to (20 * 16,
    // 48 * 16) = (320, 768) in half a second.
    gamelayer->mBossRouteConfigVector = {{"in", -1, 48, 0}, {"in", 20, 48, 0.5}};
    gamelayer->bossWarning();
    until("Boss");
    EXPECT_NEAR(secondsUntil([] { return isOnStage("TalkTonpc"); }), 1, kOneStep);
    EXPECT_THAT(mBoss->position(), IsAt(320, 768));

    const auto lines = rowsOf(gamelayer->mTalkContentDataVector, "PD1");
    EXPECT_TRUE(findLabel(lines[0].roleName + ":" + lines[0].content));
    const Point hero = mHero->position();
    // The drag does two jobs: the hero must not follow it during a dialogue, and its end counts as
    // the tap that turns to the next line.
    drag({320, 300}, {420, 300});
    EXPECT_EQ(mHero->position(), hero);
    EXPECT_TRUE(findLabel("Pellan:" + lines[1].content)) << "lifting the finger brings the next line";
    // Untouched lines change by themselves after 2 s. One was skipped by the drag, so four lines
    // would leave 3 * 2 = 6 s.
    EXPECT_NEAR(secondsUntil([] { return !isOnStage("TalkTonpc"); }), 2.0 * (lines.size() - 1), kOneStep);
    EXPECT_EQ(mHero->mActionState, Hero::ActionState::Attack);
    drag({320, 300}, {420, 300});
    EXPECT_GT(mHero->position().x, hero.x);

    // Zero hit points are still alive; the boss is beaten only below zero.
    hitBossDownTo(0);
    EXPECT_FALSE(mBoss->isHpOut());
    hitBossDownTo(-1);
    EXPECT_FALSE(mBoss->isActive());
    EXPECT_NEAR(secondsUntil([] { return isOnStage("TalkTonpc"); }), 1, kOneStep);
    secondsUntil([] { return !mBoss; });
    EXPECT_GT(mObjectArary->size(), 10);
    until("GameWinLayer", 15);
}

TEST_F(BossTest, HitsBeforeTheFightLeaveTheBarFullAndEndNothing) {
    gamelayer->bossWarning();
    until("Boss");
    hitBossDownTo(-5);
    EXPECT_EQ(bar().percentage(), 100);
    EXPECT_FALSE(mBoss->isHpOut());
    // The start of the fight sets the hit points from the phase, which wipes out whatever was done
    // to them during the entrance.
    secondsUntil([] { return mBoss->getBHp() == gamelayer->mBossConfigVector[0].hpValue; });
}

TEST_F(BossTest, AHeroWhoTransformsDuringTheEntranceStaysTransformedIntoTheFight) {
    gamelayer->bossWarning();
    until("Boss");
    saveDataByKeyValue(KEY_TRANSFORM_ITEMS, 1);
    gamelayer->setButtonsEnabled(true);  // as after a pause
    press("mRegrationClicked");
    until("TalkTonpc");
    while (isOnStage("TalkTonpc")) tap({320, 700});
    EXPECT_EQ(mHero->mActionState, Hero::ActionState::Transformed);
    EXPECT_TRUE(mHero->getIsProtected());
}

TEST_F(BossTest, StepsFireTheirGroupsHoldTheirPoseAndLoop) {
    useSimpleTimeline();
    meetBoss();
    // A step at tick 5 takes effect on the sixth tick, after 6 * 0.1 = 0.6 s. Its pose shows one
    // tick before its first bullet.
    EXPECT_NEAR(secondsUntil([] { return pose() == "bossID1_ action3.png"; }), 0.6, kOneStep);
    EXPECT_NEAR(secondsUntilBullets(1), 0.1, kOneStep);
    EXPECT_THAT(find<BossBullet>()->position(), IsAt(320, 768 - 170 / 2));
    EXPECT_NEAR(secondsUntilBullets(2), 0.5, kOneStep);
    EXPECT_NEAR(secondsUntilBullets(3), 2, kOneStep);
    EXPECT_NEAR(secondsUntil([] { return pose() == "bossID1_ action2.png"; }), 0.6, kOneStep);
    // Added up: pose 3 at 0.6 s, bullets at 0.7, 1.2 and 3.2 s, rest at 3.8 s and pose 4 at 4.1 s,
    // which is tick 40 plus one.
    EXPECT_NEAR(secondsUntil([] { return pose() == "bossID1_ action4.png"; }), 0.3, kOneStep);
    // The clock wraps after the duration of the group fired last.
    EXPECT_NEAR(secondsUntil([] { return pose() == "bossID1_ action3.png"; }), 0.2 + 0.6, kOneStep);
}

TEST_F(BossTest, AWaitingBulletLeavesFromWhereTheBossIsAndAllClearWithItsHitPoints) {
    useSimpleTimeline();
    // One shot now makes three bullets that leave 0.2 s apart. They exist from the start, so the
    // count of three is reached at once.
    gamelayer->mBossBulletBGConfigVector[0].bulletGroup = 3;
    gamelayer->mBossBulletBGConfigVector[0].bullet_interval = 0.2f;
    meetBoss();
    secondsUntilBullets(3);
    const auto bullets = findAll<BossBullet>();
    mBoss->setPosition({200, 700});
    wait(0.2);
    // The starting point is taken when a bullet leaves, not when it is made: the second one starts
    // 85 below the moved boss, while the third is still hidden.
    EXPECT_THAT(bullets[1]->position(), IsAt(200, 700 - 170 / 2));
    EXPECT_FALSE(bullets[2]->isVisible());

    hitBossDownTo(-1);
    step();
    EXPECT_FALSE(isOnStage("BossBullet"));
    // One for each bullet that was cleared, including the third, which had not left yet.
    EXPECT_EQ(findAll<ClsBulletNode>().size(), 3);
}

TEST_F(BossTest, EachBandOpensItsAttackOnceInPlaceOfAStepWhichThenFollows) {
    useSimpleTimeline();
    gamelayer->mBossConfigVector[0].hpValue = 100;
    gamelayer->mBossSpecialAttackConfigVector = {
        {.RegionalPeak = 50, .RegionalTrough = 25, .SpecialAttackId = 13, .duration = 1}};
    meetBoss();
    const auto attacksWithin = [this](double seconds) {
        return waitFor([] { return mBoss->getIsSuspendedPhase(); }, seconds);
    };
    // Both limits of the band are exclusive: 50 and 25 open nothing, 49 does. Five seconds outlast
    // a round of the timeline, which takes 4.3 s, so the steps have had their chance to be
    // replaced.
    for (const int edge : {50, 25}) {
        hitBossDownTo(edge);
        EXPECT_FALSE(attacksWithin(5));
    }
    hitBossDownTo(49);
    ASSERT_TRUE(attacksWithin(5));
    secondsUntil([] { return !mBoss->getIsSuspendedPhase(); });
    // The step that gave way to the attack fires right after it, seen as one more bullet than
    // before.
    EXPECT_NEAR(secondsUntilBullets(findAll<BossBullet>().size() + 1), 0.2, kOneStep);
    // The hit points are still 49, within the band, yet the attack does not come again.
    EXPECT_FALSE(attacksWithin(10));
}

TEST_F(BossTest, ItsBodyHurts) {
    meetBoss();
    exposeHeroAt(mBoss->position());
    step();
    EXPECT_LT(heroHp(), 0);
}

TEST_F(BossTest, TheDebuggingSwitchOutlinesItsHitBox) {
    meetBoss();
    const auto quadsOfBoss = [this] {
        mBoss->setVisible(false);
        // The boss's own share is found by drawing without it and subtracting, so the rest of the
        // scene does not matter.
        const int others = draw().statistics().quads;
        mBoss->setVisible(true);
        return draw().statistics().quads - others;
    };
    const int plain = quadsOfBoss();
    gameConfig().setIsDraw(true);
    EXPECT_EQ(quadsOfBoss(), plain + 4);
}

TEST_F(BossTest, FightsThroughSeveralPhasesEachWithItsColourRouteAndAttacks) {
    auto& phases = gamelayer->mBossConfigVector;
    // The added phases start as copies of the first, and the loop then changes what tells them
    // apart: 100, 200 and 300 hit points, and posts at x = 160, 320 and 480.
    phases.resize(3, phases[0]);
    for (int i = 0; i < 3; ++i) {
        phases[i].phaseNum = 3;
        phases[i].phaseId = i + 1;
        phases[i].hpValue = 100 * (i + 1);
        phases[i].bossRoute = formatted("post%d", i);
        gamelayer->mBossRouteConfigVector.push_back({phases[i].bossRoute, 10.0 * (i + 1), 50, 0.2});
    }
    meetBoss();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(mBoss->getBHp(), phases[i].hpValue);
        // Pictures and bars count down with the phases left: the first phase shows BOSSHpFull_3
        // and three bars, the last BOSSHpFull_1 and one.
        EXPECT_EQ(bar().frame()->name(), formatted("BOSSHpFull_%d.png", 3 - i));
        EXPECT_EQ(bar().percentage(), 100);
        EXPECT_EQ(bar().parent()->children().size(), 3 - i);
        EXPECT_EQ(bar().parent()->children().front()->worldBox(), bar().worldBox());
        // Longer than the 0.2 s that the route takes, so the boss has reached its post.
        wait(0.4);
        EXPECT_THAT(mBoss->position(), IsAt(160 * (i + 1), 800));

        hitBossDownTo(phases[i].hpValue * 7 / 10);
        EXPECT_NEAR(bar().percentage(), 70, 0.01);
        until("MadeBossSpecialBullet");
        hitBossDownTo(-1);
        // No phase follows the third, so the checks of the change of phase below do not apply to
        // it.
        if (i == 2) break;

        EXPECT_TRUE(mBoss->isActive());
        // Between phases the boss stays active but out of hit points, until the next phase fills
        // them up 3.3 s later.
        EXPECT_NEAR(secondsUntil([] { return !mBoss->isHpOut(); }), 3.3, kOneStep);
        EXPECT_THAT(mBoss->position(), IsAt(320, 768));
        EXPECT_EQ(mHero->mActionState, Hero::ActionState::Attack);
        // The hero attacks again after the change, and its bullets would spoil the exact hit
        // points of the next round.
        holdFire();
    }
    until("GameWinLayer", 30);
}

struct Death {
    bool closingDialogue;
    int reviveItems;
};

// The test names are made from this output, so it has to consist of letters and digits, as in
// "ClosingWith1Items".
std::ostream& operator<<(std::ostream& out, const Death& death) {
    return out << (death.closingDialogue ? "Closing" : "Opening") << "With" << death.reviveItems << "Items";
}

class DeathInDialogueTest : public BossTest, public testing::WithParamInterface<Death> {};

TEST_P(DeathInDialogueTest, EndsInTheFightAVictoryOrTheRevivePrompt) {
    const auto [closingDialogue, reviveItems] = GetParam();
    if (closingDialogue) {
        meetBoss();
        hitBossDownTo(-1);
    } else {
        gamelayer->bossWarning();
    }
    until("TalkTonpc");
    killHero(reviveItems);

    const auto isOver = [] { return isOnStage("GameWinLayer") || isOnStage("GameReviveScene"); };
    // With an item the hero is revived during the opening dialogue and the fight starts as usual,
    // so neither end is waited for.
    if (!closingDialogue && reviveItems > 0) {
        until("BossBullet", 15);
        ASSERT_TRUE(mHero);
        EXPECT_NE(mHero->mActionState, Hero::ActionState::Standby);
        return;
    }
    secondsUntil(isOver);
    // Time for a second outcome to show up; the comparison after it demands exactly one of the
    // two.
    wait(20);
    EXPECT_NE(isOnStage("GameWinLayer"), isOnStage("GameReviveScene"));
}

INSTANTIATE_TEST_SUITE_P(, DeathInDialogueTest,
                         testing::Values(Death{false, 0}, Death{false, 1}, Death{true, 0}, Death{true, 1}),
                         testing::PrintToStringParamName());

// Built on EnemyTest because BossTest opens a level in its constructor, before the mode and the
// boss could be saved.
TEST_F(EnemyTest, ABossModeFightHasNoDialogues) {
    saveDataByKeyValue(KEY_GAME_MODE, kBossMode);
    saveDataByKeyValue(KEY_BOSS_MODE_BOSS, 5);
    openBattle(1);
    until("BossBullet", 15);
    EXPECT_TRUE(gamelayer->mRegrationButtonVar->isEnabled());
    hitBossDownTo(-1);
    EXPECT_NEAR(secondsUntil([] { return gamelayer->isWon(); }), 1, kOneStep);
    EXPECT_FALSE(mBoss);
    // Time to collect the coins, as after a boss level, before the hero stands by and flies off.
    mHero->heroAction(Hero::ActionState::Attack);
    EXPECT_NEAR(secondsUntil([] { return mHero->mActionState == Hero::ActionState::Standby; }), 4, kOneStep);
    until("BossWinLayer", 15);
}

}  // namespace
}  // namespace lw::game
