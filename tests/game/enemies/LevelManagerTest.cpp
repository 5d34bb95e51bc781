// The course of a level: waves, their timing, the tutorial's stops and the end.
#include "EnemyTest.h"
#include "data/Documents.h"
#include "data/TutorialSteps.h"

namespace lw::game {
namespace {

// Runs the waves of a level and times when monsters enter, when the next wave follows and when the
// level ends. Most tests hand a few waves to play, which swaps in a tiny set of content and starts
// them, and then count or kill leaders and ordinary monsters to push the level on. Leaders decide
// when a wave is over, while ordinary monsters can outlive it and hold up the end. The last suite
// plays the real levels with their own content instead.
class LevelManagerTest : public EnemyTest {
protected:
    /// Plays these waves. Each group is of monsters that stay until they are killed: "one" at tick 0, "late"
    /// at ticks 0 and 40, "five" three ticks apart, and "rush" with no interval.
    void play(const std::vector<LeaderMonsterConfig>& waves, int level = 2) {
        // The battle has to be open before its tables can be replaced, and the tables replaced
        // before the hero arrives, since the arrival starts the first wave.
        openBattle(level);
        gamelayer->mLeaderMonsterConfigVector = waves;
        gamelayer->mOrdinaryMonsterConfigVector = {{"set", "one", true}};
        // "unknown" is there to fail: its package "none" is missing from the packages below.
        gamelayer->mMonsterGroupConfigVector = {entry("one", "single"),         entry("late", "single"),
                                                entry("late", "single", 0, 40), entry("five", "line", 3),
                                                entry("rush", "line"),          entry("unknown", "none")};
        gamelayer->mMonsterPackageConfigVector = {{"single", "m", 1}, {"line", "m", 5}};
        gamelayer->mMonsterElementConfigVector = {{.key = "m",
                                                   .monsterId = 1,
                                                   .damage = 1,
                                                   .standByFPS = 2,
                                                   .width = 80,
                                                   .height = 80,
                                                   .picPath = 1}};
        gamelayer->mMonsterEnterAniamtionConfigVector = {{"in", 10, 55, 0}, {"in", 10, 50, 400}};
        letHeroArrive();
    }

    // The path kind is the patrol, which does not leave by itself, so a monster goes only when a
    // test kills it.
    static MonsterGroupConfig entry(const char* key, const char* package, int interval = 0, int tick = 0) {
        return {.key = key,
                .monsterPackage = package,
                .route = 1,
                .routePath = kPatrolPathKind,
                .interval = interval,
                .enterAnimation = "in",
                .playingTime = tick};
    }

    // A leader's group with ordinary monsters, whose next group comes every `cooldown` seconds.
    static LeaderMonsterConfig escorted(const char* group, float cooldown, const char* set = "set") {
        return {.PowerfulMonsterS = group,
                .cooldownTime = cooldown,
                .isSummonMOBS = true,
                .OrdinaryMonsterGroupId = set};
    }

    // Members of a package that wait for their turn are not in the array yet, so they are not
    // counted.
    static int count(bool leaders) {
        int found = 0;
        for (const Monster* monster : *mMonsterArary) found += monster->getIsLeaderMonster() == leaders;
        return found;
    }

    static void kill(bool leaders) {
        for (Monster* monster : *mMonsterArary) {
            if (monster->getIsLeaderMonster() == leaders) monster->destroy();
        }
    }

    double secondsUntilLeaders(int leaders) {
        return secondsUntil([=] { return count(true) == leaders; });
    }

    // Both values are needed: the switch turns the tutorial on, the step says where it stands.
    static void setTutorialStep(int step) {
        saveBoolDataByKey(KEY_TUTORIAL_ON, true);
        saveDataByKeyValue(KEY_TUTORIAL_STEP, step);
    }
};

TEST_F(LevelManagerTest, GroupsEnterOnTheirTickAndWavesASecondApart) {
    play({{"late"}, {"one"}});
    EXPECT_NEAR(secondsUntilLeaders(1), 0.1, kOneStep);
    // The second row of "late" is at tick 40, so 4 s after the first.
    EXPECT_NEAR(secondsUntilLeaders(2), 4, kOneStep);
    mMonsterArary->at(0)->destroy();
    wait(2);
    EXPECT_EQ(count(true), 1) << "the wave lasts while one of its leaders does";

    kill(true);
    // One second between the waves, plus the 0.1 s to the first tick of the new one.
    EXPECT_NEAR(secondsUntilLeaders(1), 1.1, kOneStep);
    kill(true);
    EXPECT_NEAR(secondsUntil([] { return gamelayer->isWon(); }), 1, kOneStep);
    EXPECT_FALSE(isOnStage("LevelManager"));
}

TEST_F(LevelManagerTest, MembersOfAPackageWaitHarmlessForTheirTurn) {
    play({{"five"}, {"rush"}});
    const int hitPoints = heroHp();
    // Without its shield the hero would lose hit points to a waiting member that could touch it,
    // which the comparison below would show.
    exposeHeroAt({10, 10});
    secondsUntilLeaders(1);
    EXPECT_NEAR(secondsUntilLeaders(2), 0.35, 0.05 + kOneStep);  // released on the director's own tick
    for (int member = 3; member <= 5; ++member) EXPECT_NEAR(secondsUntilLeaders(member), 0.3, kOneStep);
    EXPECT_EQ(heroHp(), hitPoints);

    kill(true);
    secondsUntilLeaders(1);
    // With no interval the five do not queue: they are in within two ticks.
    EXPECT_LE(secondsUntilLeaders(5), 0.2 + kOneStep);
}

TEST_F(LevelManagerTest, OrdinaryWavesReplaceWhatHasNotEnteredAndOutstayTheirLeader) {
    play({escorted("late", 3.5f), {"one"}}, 4);
    // The cooldown of 3.5 s ends before tick 40, so the second leader of "late" is dropped. The
    // count of one leader at 7.1 s, long after its turn, proves it.
    EXPECT_NEAR(secondsUntil([] { return count(false) == 1; }), 3.6, kOneStep);
    EXPECT_NEAR(secondsUntil([] { return count(false) == 2; }), 3.5, kOneStep);
    EXPECT_EQ(count(true), 1);

    kill(true);
    secondsUntilLeaders(1);
    kill(true);
    wait(5);
    // No leader and no wave is left, but the two ordinary monsters keep the level going.
    EXPECT_EQ(count(false), 2);
    ASSERT_TRUE(isOnStage("LevelManager"));

    kill(false);
    EXPECT_NEAR(secondsUntil([] { return !isOnStage("LevelManager"); }), 3, kOneStep);
    // Level 4 ends in a boss, so clearing its waves is not yet a victory.
    until("Boss");
    EXPECT_FALSE(gamelayer->isWon());
}

class LastWaveTest : public LevelManagerTest, public testing::WithParamInterface<double> {};

TEST_P(LastWaveTest, ComesWholeAlthoughTheFieldEmptiesJustBeforeIt) {
    play({escorted("one", 1), {"five"}});
    wait(1.5);
    kill(true);
    // With 0 the field empties at once, within the one-second gap; with 1.05 it does so after the
    // gap but before the first tick at 1.1 s.
    wait(GetParam());
    kill(false);
    // Five members three ticks apart need 1.2 s after the first, so 4 s show the whole wave and
    // would also reveal a level that ended too early.
    wait(4);
    EXPECT_EQ(count(true), 5);
    EXPECT_FALSE(gamelayer->isWon());
}

// In the gap, and between the start of the wave and its first tick.
INSTANTIATE_TEST_SUITE_P(SecondsAfterTheWaveBefore, LastWaveTest, testing::Values(0.0, 1.05));

TEST_F(LevelManagerTest, MembersStillWaitingAtTheEndNeverAppear) {
    play({{"five"}});
    secondsUntilLeaders(1);
    kill(true);
    // Asks for the end directly while four members are still waiting. They must neither hold it up
    // nor appear afterwards.
    gamelayer->determineWhetherLevelsLastOrdinaryMonster();
    EXPECT_NEAR(secondsUntil([] { return gamelayer->isWon(); }), 1, kOneStep);
    EXPECT_FALSE(isOnStage("Monster"));
}

TEST_F(LevelManagerTest, AnUnknownPackageOrSetSpawnsNothing) {
    // Capturing starts before play, so that messages from the start of the wave are not missed.
    testing::internal::CaptureStderr();
    play({escorted("unknown", 0.5f, "no set")});
    wait(2);
    EXPECT_FALSE(isOnStage("Monster"));
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::AllOf(testing::HasSubstr("package \"none\""), testing::HasSubstr("set \"no set\"")));
}

TEST_F(LevelManagerTest, TheTutorialStopsForTheFirstMonsterAndInTheThirdWaveFromTheEnd) {
    play({{"one"}, {"one"}, {"one"}, {"one"}});
    setTutorialStep(tutorial::kMonsterText);
    until("GameIntroduce", 1);
    EXPECT_TRUE(gamelayer->isBattlePaused());
    wait(1);
    tap({320, 480});
    until("NewbieGuide", 1);
    wait(1);
    tap({320, 480});
    ASSERT_FALSE(gamelayer->isBattlePaused());

    setTutorialStep(tutorial::kTransformText);
    // The first of four waves is still on, and this step of the tutorial waits for the third from
    // the end, which is the second wave. It starts once the leader is killed.
    wait(7);
    EXPECT_FALSE(gamelayer->isBattlePaused());
    kill(true);
    EXPECT_NEAR(secondsUntil([] { return isOnStage("GameIntroduce"); }), 5.25, 0.25 + kOneStep);
}

// The levels as they are, without replaced content, to show that none of them gets stuck.
class ShippedLevelTest : public EnemyTest, public testing::WithParamInterface<int> {};

// Patrols are killed when they have fired for a while; everything else has to leave by itself.
TEST_P(ShippedLevelTest, PlaysToItsEnd) {
    constexpr int kRoundSeconds = 5;
    openBattle(GetParam());
    letHeroArrive();
    // The weak pointer turns null when the node is gone, which is the sign that the waves are
    // over. At most 100 rounds of 5 s are allowed for it.
    const WeakPtr<Node> director = gamelayer->childByTag(230);
    for (int round = 0; round < 100 && !waitFor([&] { return !director; }, kRoundSeconds); ++round) {
        holdFire();  // a power-up may have come by
        for (Monster* monster : *mMonsterArary) {
            if (monster->group().routePath == kPatrolPathKind) monster->destroy();
        }
    }
    EXPECT_FALSE(director);
    // Every fourth level still has its boss to come when the waves end, so it is not won here.
    EXPECT_EQ(gamelayer->isWon(), GetParam() % 4 != 0);
}

// The end of the range is exclusive, hence the + 1.
INSTANTIATE_TEST_SUITE_P(Level, ShippedLevelTest, testing::Range(1, kLevelCount + 1),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace lw::game
