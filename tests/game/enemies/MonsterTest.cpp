// One monster at a time: its path, its fire and its end.
#include "EnemyTest.h"
#include "battle/WarningArea.h"
#include "data/LoadData.h"
#include "enemies/MonsterBullet.h"
#include "enemies/MonsterPath.h"
#include "shell/Sounds.h"

namespace lw::game {
namespace {

using testing::Contains;
using testing::ElementsAre;

// Puts single monsters on an empty field and compares where they are, when they fire and what they
// leave behind with values worked out by hand. A test sets mType and the content tables first,
// then calls send for a monster on a path or standAt for one without, as both are read from there
// on. Path coordinates lie on a grid of 12 by 18 cells of 53.3 points, so 3 means 160 and 9 means
// 480. Monsters are held by weak pointers, which turn null when they leave or die.
class MonsterTest : public EnemyTest {
protected:
    MonsterTest() { openEmptyField(2); }

    // Goes through the steps that bring a monster into battle: it joins the sheet's node, gets its
    // path, is listed among the monsters and then starts to fight. The group chooses the path by
    // its kind and a route number that counts from 1.
    WeakPtr<Monster> send(const MonsterGroupConfig& group) {
        Monster* monster = Monster::create(gamelayer->mEffects, mType, group);
        gamelayer->mCollisionLayer->monsterBatchNode(1)->addChild(monster);
        mMonsterPath->getMonsterMovePath(*monster);
        mMonsterArary->add(monster);
        monster->commandMonsterBeganFight();
        monster->monsterSetParameter();
        return monster;
    }

    /// One that has no path.
    WeakPtr<Monster> standAt(Point place) {
        auto monster = send({});
        // Placed after send, so that nothing done there can move it again.
        monster->setPosition(place);
        return monster;
    }

    /// The ticks, from 1, at which a monster with this pool fires. "G1" has shots at 0 and 2, "G2" at 1.
    std::vector<int> firingTicks(const std::vector<MonsterBulletPoolConfig>& pool, int ticks) {
        gamelayer->mMonsterBulletPoolConfigVector = pool;
        gamelayer->mMonsterShootConfigVector = {{"G1", 0, "one"}, {"G1", 2, "one"}, {"G2", 1, "one"}};
        gamelayer->mMonsterBulletBGConfigVector = {
            {.key = "one", .bulletCoding = "bead", .bulletNumber = 1, .bulletGroup = 1}};
        gamelayer->mMonsterBulletElementConfigVector = {{.key = "bead", .picID = 1, .FpsNumber = 1}};
        mType.bulletType = "pool";
        const auto monster = standAt({300, 700});
        // A monster without a path has no arrival that would start its fire, so it is started by
        // hand.
        monster->mReadyFire();

        std::vector<int> fired;
        for (int tick = 1; tick <= ticks; ++tick) {
            // Six steps are one tick, so the bullets found afterwards were fired in this tick. Two
            // in the same tick give two entries.
            step(kStepsPerTick);
            for (MonsterBullet* bullet : findAll<MonsterBullet>()) {
                EXPECT_THAT(bullet->position(), IsAt(300, 680)) << "at the foot of the hit box";
                fired.push_back(tick);
                // Removed at once, or the next tick would count it again.
                bullet->destroy();
            }
        }
        // One test calls this several times, and a monster left over would add its shots to the
        // next result.
        monster->destroy();
        return fired;
    }

    /// Gives the monsters to come a pool that fires one bead at once and every 3.5 s.
    void arm() {
        gamelayer->mMonsterBulletPoolConfigVector = {{35, "pool", "G"}};
        gamelayer->mMonsterShootConfigVector = {{"G", 0, "one"}};
        gamelayer->mMonsterBulletBGConfigVector = {
            {.key = "one", .bulletCoding = "bead", .bulletNumber = 1, .bulletGroup = 1}};
        gamelayer->mMonsterBulletElementConfigVector = {{.key = "bead", .picID = 1, .FpsNumber = 1}};
        mType.bulletType = "pool";
    }

    // The basis for the tests to alter before a monster is made. The hit box is 60 by 40, so its
    // foot lies 20 below the position.
    MonsterElementConfig mType{
        .monsterId = 1, .hpValue = 149, .damage = 1, .score = 7, .standByFPS = 2, .width = 60, .height = 40};
};

TEST_F(MonsterTest, FliesInStopsForWholeSecondsAndLeavesWithoutReward) {
    // Start, stop and exit are the first three pairs. 100 stands for just outside the screen, so
    // the first monster starts above the top edge at x = 160 and leaves to the right.
    gamelayer->mMonsterOnePathConfigVector = {{3, 100, 4, 9, 100, 9, 1.5f, 0.5f, 1},
                                              {3, 100, 0, 12, 3, -1, 1, 0.5f, 1}};
    const auto monster = send({.route = 1, .routePath = 1});
    EXPECT_THAT(monster->position(), IsAt(160, 960 + monster->contentSize().height));
    wait(0.5);
    EXPECT_THAT(monster->position(), IsAt(213, 480));
    // The stop of 1.5 s lasts one second, as fractions are dropped: arrival at 0.5 s, still there
    // at 1.5 s, on its way one step later.
    wait(1);
    EXPECT_THAT(monster->position(), IsAt(213, 480));
    step();
    EXPECT_GT(monster->position().x, 214);
    wait(1);
    EXPECT_FALSE(monster);
    EXPECT_TRUE(mMonsterArary->empty());
    // Leaving is not a kill, so it must not be counted as one.
    EXPECT_EQ(gameConfig().getKillMonsterTotal(), 0);

    const auto next = send({.route = 2, .routePath = 1});
    wait(0.5);
    EXPECT_THAT(next->position(), IsAt(213, 640)) << "a coordinate of 0 is that of the monster before";
}

TEST_F(MonsterTest, FliesItsCurveInWholeSeconds) {
    // A Bézier curve with the points (160, 480), (160, 960), (480, 960) and (480, 480). Halfway, x
    // is 320 and y is (480 + 3 * 960 + 3 * 960 + 480) / 8 = 840.
    gamelayer->mMonsterTwoPathConfigVector = {{3, 9, 3, 18, 9, 18, 9, 9}};
    // 25 tenths of a second are cut to 2 s, so the middle is reached after one second and the end
    // after two.
    const auto monster = send({.route = 1, .routePath = 2, .duration = 25});
    wait(1);
    EXPECT_THAT(monster->position(), IsAt(320, 840));
    wait(1);
    EXPECT_THAT(monster->position(), IsAt(480, 480));
}

TEST_F(MonsterTest, ARocketIsTwiceAsLargeAndComesAfterItsWarning) {
    // This number makes it a rocket, whose hit box is doubled from 60 by 40 to 120 by 80.
    mType.monsterId = 1000;
    mType.isWarning = true;
    gamelayer->mMonsterTwoPathConfigVector = {{6, 100, 6, 12, 6, 6, 6, -1}};
    const auto rocket = send({.route = 1, .routePath = 2, .duration = 10});
    EXPECT_EQ(rocket->coolideRect().size(), (Size{120, 80}));
    EXPECT_EQ(find<WarningArea>()->position().x, 320);
    // It stays invisible during the warning of 1.5 s and then flies for the 10 tenths of its
    // duration.
    EXPECT_NEAR(secondsUntil([&] { return rocket->isVisible(); }), 1.5, kOneStep);
    EXPECT_NEAR(secondsUntil([&] { return !rocket; }), 1, 0.1);
}

TEST_F(MonsterTest, ToursFourStopsAndTheFirstAgain) {
    gamelayer->mMonsterPathThreeConfigVector = {
        {6, 100, 3, 15, 9, 15, 9, 9, 3, 9, 6, 12, 1.9f, 0, 0, 2, 1, 1.5f, 1, 1, 1, 3}};
    const auto monster = send({.route = 1, .routePath = 3});
    // The seconds run from one check to the next, so the checks fall at 2, 3, 4, 7, 9 and 12 s.
    // They come out only if 1.9 and 1.5 in the row both count as one second.
    const std::pair<double, Point> visits[] = {{2, {160, 800}}, {1, {480, 800}}, {1, {480, 480}},
                                               {3, {160, 480}}, {2, {160, 800}}, {3, {320, 640}}};
    for (const auto& [seconds, place] : visits) {
        wait(seconds);
        EXPECT_THAT(monster->position(), IsAt(place.x, place.y));
    }
}

TEST_F(MonsterTest, FallsAllTheWayInItsHeightOverSixtySeconds) {
    gamelayer->mMonsterFourthPathVector = {{3, 17}};
    const auto monster = send({.route = 1, .routePath = 4});
    const double start = 17 * 960.0 / 18;
    const double end = -monster->contentSize().height;
    wait(10);
    // The speed depends on the starting height: from 17 * 960 / 18 = 906.7 the fall takes 906.7 /
    // 60 = 15.1 s, so about two thirds of the way are done after 10 s.
    EXPECT_THAT(monster->position(), IsAt(160, start + (end - start) * 10 / (start / 60)));
}

// With the entrance and the patrol that the levels use.
TEST_F(MonsterTest, WalksInFiresAndPatrolsForEver) {
    LoadData content;
    content.readLeaderMonsterEnterAnimation("MEA1");
    content.readMonsterFifthPathData("path1");
    gamelayer->mMonsterEnterAniamtionConfigVector = content.mMonsterEnterAniamtionConfigVector;
    gamelayer->mMonsterPathFifthConfigVector = content.mMonsterPathFifthConfigVector;
    arm();
    const auto monster = send({.route = 1, .routePath = 5, .enterAnimation = "MEA1"});
    const float height = monster->contentSize().height;
    EXPECT_THAT(monster->position(), IsAt(160, 960 + height)) << "just above the top";

    // It comes in at 400 points a second, from its own height above the screen down to 800, and
    // holds its fire until then.
    EXPECT_NEAR(secondsUntil([&] { return monster->position().y <= 800; }), (160 + height) / 400, kOneStep);
    EXPECT_THAT(findAll<MonsterBullet>(), testing::IsEmpty());
    // From x = 160 the patrol goes to 80, to 280 and back to 160 at 40 points a second, then
    // starts over: 80 points take 2 s, 200 take 5 s and 120 take 3 s.
    for (const auto& [seconds, x] : {std::pair{2, 80}, {5, 280}, {3, 160}, {2, 80}}) {
        wait(seconds);
        EXPECT_LT(distance(monster->position(), {static_cast<float>(x), 800}), 1) << monster->position().x;
        if (x == 80) {
            EXPECT_FALSE(findAll<MonsterBullet>().empty()) << "it fires from its arrival on";
        }
    }
}

TEST_F(MonsterTest, OnlyOneThatPatrolsFires) {
    gamelayer->mMonsterOnePathConfigVector = {{3, 100, 4, 12, 100, 9, 3, 1, 2}};
    gamelayer->mMonsterTwoPathConfigVector = {{3, 100, 3, 12, 9, 12, 9, 100}};
    gamelayer->mMonsterFourthPathVector = {{6, 17}};
    arm();
    for (const int kind : {1, 2, 3, 4}) send({.route = 1, .routePath = kind});
    // Longer than the 3.5 s of the pool, so a monster that was able to fire would have done so.
    wait(5);
    EXPECT_THAT(findAll<MonsterBullet>(), testing::IsEmpty());
}

TEST_F(MonsterTest, OneThatFloatsBobsUpAndDown) {
    mType.isFloating = true;
    const auto monster = standAt({300, 500});
    // Up 20, back, down 20 and back, half a second each, so the movement repeats after 2 s.
    for (const int y : {520, 500, 480, 500, 520}) {
        wait(0.5);
        EXPECT_THAT(monster->position(), IsAt(300, y));
    }
}

TEST_F(MonsterTest, OnARouteThatDoesNotExistIsLoggedAndSoonGone) {
    // Routes count from 1, so 0 and -1 are as invalid as numbers past the end of the table. The
    // five path kinds are tried in turn.
    for (const auto& [kind, route] : {std::pair{1, 90}, {2, 0}, {3, 3}, {4, -1}, {5, 7}}) {
        testing::internal::CaptureStderr();
        const auto monster = send({.route = route, .routePath = kind, .enterAnimation = "MEA1"});
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    testing::HasSubstr(formatted("no route %d", route)));
        wait(1.1);
        EXPECT_FALSE(monster) << "kind " << kind;
    }
}

TEST_F(MonsterTest, ItsPoolLoops) {
    // A row's number is the tick at which its turn ends, and the last one is the length of the
    // loop. G1 fires at 0 + 1 and 2 + 1, G2 at 35 + 1 + 1 = 37, and after 70 ticks it starts over
    // at 71.
    EXPECT_THAT(firingTicks({{35, "pool", "G1"}, {70, "pool", "G2"}}, 110),
                ElementsAre(1, 3, 37, 71, 73, 107));
    EXPECT_THAT(firingTicks({{10, "pool", "G2"}}, 25), ElementsAre(2, 12, 22));
    // Two rows with the same group double its shot. Below, a group without shots puts the first
    // shot off to tick 13, and the loop of 10 ticks goes on from there.
    EXPECT_THAT(firingTicks({{10, "pool", "G2"}, {20, "pool", "G2"}}, 15), ElementsAre(2, 2, 12, 12));
    EXPECT_THAT(firingTicks({{5, "pool", "rest"}, {10, "pool", "G2"}}, 25), ElementsAre(13, 23));
    EXPECT_THAT(firingTicks({}, 15), ElementsAre());
}

TEST_F(MonsterTest, HurtsOnContactAndDiesOnceBelowZero) {
    const int hitPoints = heroHp();
    const auto monster = standAt({300, 500});
    // The hero's middle is 35 to the right, 5 beyond the edge of the monster's hit box, so the two
    // boxes touch at the side.
    exposeHeroAt({335, 500});
    wait(1);
    // The contact lasts a whole second but costs the damage of 1 only once.
    EXPECT_EQ(heroHp(), hitPoints - 1);

    // As with the boss, zero is still alive and the next value below is not.
    monster->setHP(0);
    monster->hurtExplode(*mHero);
    EXPECT_TRUE(monster->isActive());
    monster->setHP(-1);
    monster->hurtExplode(*mHero);
    EXPECT_FALSE(monster->isActive());

    // The monster is dead already; destroying it again must not add a kill or a second sound.
    monster->destroy();
    monster->destroy();
    EXPECT_EQ(gameConfig().getKillMonsterTotal(), 1);
    EXPECT_THAT(takeSounds(), Contains(sound::kSmallMonsterDies).Times(1));
}

TEST_F(MonsterTest, AFirecrackerBurstsByItselfWithItsDropsButNoScore) {
    // Loads the bullets that the explosion below asks for by the same id.
    gamelayer->judgeBulletBackageIfThereIsA("BB999");
    gamelayer->mPropsConfigVector = {{.key = "coins", .PP1 = 3}};
    mType.drop = "coins";
    mType.IsSinceDetonation = mType.isExplosionBullets = true;
    mType.ExplosionBulletsId = "BB999";
    const auto monster = standAt({300, 600});
    EXPECT_NEAR(secondsUntil([&] { return !monster; }), 2.5, kOneStep);
    EXPECT_EQ(findAll<MonsterBullet>().size(), 12);
    EXPECT_EQ(mObjectArary->size(), 3);
    EXPECT_EQ(gameConfig().getKillMonsterTotal(), 1);
    // The type is worth 7 points, but a monster that bursts by itself earns none, although it
    // counts as a kill and leaves its three coins.
    EXPECT_EQ(gameConfig().getScoreValue(), 0);
}

}  // namespace
}  // namespace lw::game
