// The five heroes' patterns, and what their bullets and beams do to what they hit.
#include "battle/HeroLaser.h"
#include "battle/QuarterFlags.h"
#include "enemies/Boss.h"
#include "support/BattleTest.h"

namespace lw::game {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

// The firing routine comes round once in this many steps, so stepping by it yields one shot's
// bullets.
constexpr int kStepsPerShot = 6;

/// A bullet's picture number or a beam's width, and its damage.
using Shot = std::pair<int, float>;

class WeaponsTest : public BattleTest {
protected:
    // The way through Standby makes the weapon start afresh at the new level, so every pattern is
    // observed from its first shot.
    static void rearm(int bulletLevel, Hero::ActionState state = Hero::ActionState::Attack) {
        gameConfig().setBulletLevel(bulletLevel);
        mHero->heroAction(Hero::ActionState::Standby);
        mHero->heroAction(state);
    }

    /// Each bullet fired in the next `shots` calls of the routine, but the straight ones only of the first.
    std::vector<Shot> fire(int shots = 1) {
        std::vector<Shot> fired;
        for (int shot = 0; shot < shots; ++shot) {
            // Clears the field first, so that what is found after the steps was fired in this call
            // alone.
            gamelayer->mCollisionLayer->heroBatchNode()->removeAllChildren();
            step(kStepsPerShot);
            for (HeroBullets* bullet : findAll<HeroBullets>()) {
                // A homing bullet that has just been fired still sits exactly on the hero, which
                // tells it from the straight ones. Those are counted for the first shot only, or
                // each call would add the same main bullet again.
                if (shot > 0 && bullet->position() != mHero->position()) continue;
                fired.emplace_back(bullet->getBulletId(), bullet->getBulletDamage());
            }
        }
        return fired;
    }

    std::vector<Shot> beams() {
        step();
        std::vector<Shot> lit;
        for (HeroLaser* laser : *mHeroLaserArray) {
            // The beam's width takes the place of the picture number and is cut to a whole number
            // on the way into the pair.
            lit.emplace_back(laser->coolideRect().width, laser->getLaserDamage());
        }
        return lit;
    }

    // Silences the hero's own weapon, so that the bullets, damage and score in a test come only
    // from what it shoots itself.
    void holdFire() {
        startQuietBattle();
        mHero->heroAction(Hero::ActionState::Standby);
    }

    // The bullet is placed and marked as shot before it joins the batch node. The pointer returned
    // does not keep it alive, so a test that still needs it after a step holds it in a RefPtr.
    static HeroBullets* shootFrom(Point from, float damage,
                                  BulletMoveType moveType = BulletMoveType::Straight) {
        HeroBullets* bullet = HeroBullets::create(
            {.hero = chosenHero(), .bulletId = 1, .moveType = moveType, .damage = damage});
        bullet->setPosition(from);
        bullet->setIsShoot(true);
        gamelayer->mCollisionLayer->heroBatchNode()->addChild(bullet);
        return bullet;
    }
};

// One row of the tables below: the main shot, and as many equal side shots as given. Level 0 rows
// leave the sides out and so expect a single shot.
struct Pattern {
    int level;
    Shot main;
    int sides = 0;
    Shot side = {};
};

struct Armament {
    HeroNumber hero;
    std::vector<Pattern> patterns;
};

class PatternTest : public WeaponsTest, public testing::WithParamInterface<Armament> {};

TEST_P(PatternTest, ChangesAtTheLevelBoundaries) {
    // Homing bullets are not part of every shot; this many calls take in exactly one volley of
    // them.
    constexpr int kShotsPerHomingVolley = 11;
    const HeroNumber hero = GetParam().hero;
    const bool homes = hero == HeroNumber::Ravok || hero == HeroNumber::Tavik;
    const auto observe = [&] {
        return hero == HeroNumber::Verdax ? beams() : fire(homes ? kShotsPerHomingVolley : 1);
    };
    startQuietBattle(2, hero);

    for (const Pattern& pattern : GetParam().patterns) {
        rearm(pattern.level);
        // For Ravok at level 20 this gives five entries, four of {2, 24.02} and one of {3, 16.95},
        // in whatever order they are found. Pairs are compared with ==, so the damage has to be
        // the very float of the table and not just close to it.
        std::vector<Shot> expected(pattern.sides, pattern.side);
        expected.push_back(pattern.main);
        EXPECT_THAT(observe(), UnorderedElementsAreArray(expected)) << "level " << pattern.level;
    }
    // Patterns exist for levels 0 to 50. Just outside that range the hero must fire nothing
    // instead of reaching past the end of a table.
    for (const int level : {-1, 51}) {
        rearm(level);
        EXPECT_THAT(observe(), IsEmpty());
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Heroes, PatternTest, testing::Values(
    Armament{HeroNumber::Pellan, {
        { 0, {1,  5.64f}},                { 1, {1,  5.83f}, 2, {4, 1.94f}}, { 9, {1,  7.32f}, 2, {4, 2.44f}},
        {10, {2,  7.88f}, 2, {4, 2.62f}}, {19, {2,  9.92f}, 2, {4, 3.30f}}, {20, {2, 10.59f}, 2, {5, 3.53f}},
        {29, {2, 13.14f}, 2, {5, 4.38f}}, {30, {3, 13.98f}, 2, {5, 4.66f}}, {39, {3, 17.03f}, 2, {5, 5.67f}},
        {40, {3, 18.05f}, 2, {6, 6.01f}}, {50, {3, 22.79f}, 2, {6, 7.59f}}}},
    Armament{HeroNumber::Verdax, {
        { 0, {32,  6.24f}},                 { 1, {32,  6.44f}, 2, {16, 2.14f}}, {10, {48,  8.71f}, 2, {16, 2.90f}},
        {20, {48, 11.71f}, 2, {32, 3.90f}}, {30, {64, 15.45f}, 2, {32, 5.15f}}, {40, {64, 19.94f}, 2, {48, 6.64f}}}},
    Armament{HeroNumber::Ravok, {
        { 0, {1,  9.03f}},                 { 1, {1,  9.33f}, 2, {2, 26.44f}}, {19, {3, 15.87f}, 2, {2, 44.97f}},
        {20, {3, 16.95f}, 4, {2, 24.02f}}, {30, {4, 22.38f}, 4, {2, 31.70f}}, {40, {4, 28.88f}, 6, {2, 27.28f}}}},
    Armament{HeroNumber::Kestrin, {
        { 0, {1, 16.94f}}, { 1, {2, 17.50f}}, {10, {3, 23.66f}}, {20, {4, 31.79f}}, {30, {5, 41.96f}},
        {40, {6, 54.16f}}, {50, {6, 68.39f}}}},
    Armament{HeroNumber::Tavik, {
        { 0, {1, 11.29f}},                 { 1, {1, 11.66f}, 2, {2, 33.05f}}, {10, {3, 15.77f}, 2, {2, 44.70f}},
        {19, {3, 19.84f}, 2, {2, 56.22f}}, {20, {3, 21.19f}, 4, {2, 30.03f}}, {39, {4, 34.07f}, 4, {2, 48.27f}},
        {40, {4, 36.10f}, 6, {2, 34.10f}}, {50, {4, 45.59f}, 6, {2, 43.06f}}}}),
    [](const auto& row) { return nameOf(row.param.hero); });
// clang-format on

TEST_F(WeaponsTest, PellansSweepLingersAtTheTopAndTurnsAtItsSecondAngle) {
    startQuietBattle();
    rearm(1);
    std::vector<float> angles;
    for (int shot = 0; shot < 24; ++shot) {
        fire();
        const std::vector<HeroBullets*> bullets = findAll<HeroBullets>();
        // Entry 0 is the main bullet, 1 and 2 are the side ones, which mirror each other.
        EXPECT_EQ(bullets[1]->rotation(), -bullets[2]->rotation());
        // Turns the rotation into the angle above the horizontal. The sweep climbs from 30 to 85
        // in steps of 5, fires twice at 85, and on its way down turns at 35, so 30 comes only
        // once.
        angles.push_back(90 - bullets[1]->rotation());
    }
    EXPECT_THAT(angles, ElementsAre(30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 85, 80, 75, 70, 65, 60,
                                    55, 50, 45, 40, 35, 40));
}

TEST_F(WeaponsTest, TheTransformedTavikReleasesEighteenHomingBullets) {
    startQuietBattle(2, HeroNumber::Tavik);
    rearm(0, Hero::ActionState::Transformed);
    std::vector<Shot> expected(18, {5, 21.53f});
    // The level was set to 0, yet this is Tavik's main damage at level 50 in the table above: the
    // power form does not go by the bullet level.
    expected.emplace_back(6, 45.59f);
    EXPECT_THAT(fire(11), UnorderedElementsAreArray(expected));
}

TEST_F(WeaponsTest, KestrinUsesEverySlotOnceAndSkipsARegionWithoutAny) {
    constexpr int kStepsPerVolley = 9;
    startQuietBattle(2, HeroNumber::Kestrin);
    // Leaves one region without a single slot, which a volley has to pass over while the other
    // regions go on.
    gamelayer->mKestrinBulletLocationVector3.clear();
    rearm(0, Hero::ActionState::Transformed);

    const auto& slots = gamelayer->mKestrinBulletLocationVector1;
    // After 69 volleys, 621 steps, exactly one slot of this region is free. A slot used twice
    // along the way would have left more.
    step(kStepsPerVolley * 69);
    EXPECT_EQ(std::ranges::count_if(slots, &kestrinBulletLocationConfig::isFree), 1);
    step(kStepsPerVolley * 5 + 4);  // on past the last slot, until the volley before has faded
    EXPECT_EQ(findAll<HeroBullets>().size(), 3u);
}

TEST_F(WeaponsTest, DamageTakesBothBonusesAndKillsOnlyBelowZero) {
    holdFire();
    saveFloatDataByKey(KEY_DAMAGE_BONUS, 0.5f);
    const RefPtr<Monster> monster = placeMonster({200, 700}, 32, 70);
    const auto hit = [this](float damage) {
        // Starts 200 points below the monster, near enough for the bullet to arrive within the 0.2
        // seconds.
        shootFrom({200, 500}, damage);
        wait(0.2);
    };

    hit(10);
    // The bonus of 0.5 makes 15 of the 10, and 32 - 15 is 17. It was saved after the battle began,
    // so it is not a value fixed at the start.
    EXPECT_EQ(monster->getHP(), 17);
    gamelayer->upHeroLevelWord();
    hit(10);
    // The level-up raises the same shot to 17, which takes the monster to exactly 0. That is still
    // alive; only the next hit, which goes below zero, kills it.
    EXPECT_EQ(monster->getHP(), 0);
    EXPECT_TRUE(monster->isActive());
    hit(1);
    EXPECT_THAT(findAll<Monster>(), IsEmpty());
    EXPECT_THAT(findAll<HeroBullets>(), IsEmpty());
    EXPECT_EQ(gameConfig().getScoreValue(), 70);
}

TEST_F(WeaponsTest, MonstersThatDieTogetherAreEachCreditedOnce) {
    holdFire();
    // One bullet kills three in one walk of the list, which loses each of them on the way.
    for (const int score : {1, 10, 100}) placeMonster({200, 700}, 1, score);
    const RefPtr<Monster> survivor = placeMonster({200, 700}, 100);
    shootFrom({200, 500}, 5);
    wait(0.2);
    // Each score fills a decimal place of its own, so a monster credited twice would show as a 2
    // and one left out as a 0.
    EXPECT_EQ(gameConfig().getScoreValue(), 111);
    EXPECT_EQ(gameConfig().getKillMonsterTotal(), 3);
    EXPECT_EQ(survivor->getHP(), 95);

    // Two bullets that arrive in the same step find the dead gone.
    for (const int score : {1000, 10000}) placeMonster({200, 700}, 1, score);
    shootFrom({200, 500}, 5);
    shootFrom({200, 500}, 5);
    wait(0.2);
    EXPECT_EQ(gameConfig().getScoreValue(), 11111);
    EXPECT_EQ(gameConfig().getKillMonsterTotal(), 5);
    EXPECT_EQ(gamelayer->mKillStreak, 5);
    // Each of the two bullets takes 5 from the survivor, 95 to 85, although both also met the
    // monsters that died in that step.
    EXPECT_EQ(survivor->getHP(), 85);
}

TEST_F(WeaponsTest, AHomingBulletFindsItsTargetAndFliesOnFromExactlyOnIt) {
    holdFire();
    const RefPtr<Monster> monster = placeMonster({550, 300}, 100);
    shootFrom({50, 800}, 5, BulletMoveType::Homing);
    wait(1);
    EXPECT_EQ(monster->getHP(), 95);

    // With the bullet exactly on its target there is no direction left to steer by. It must still
    // fly on, here 20 points straight up in one step, from 300 to 320.
    const RefPtr<HeroBullets> bullet = shootFrom(monster->position(), 5, BulletMoveType::Homing);
    step();
    EXPECT_EQ(bullet->position(), (Point{550, 320}));
}

class BeamTest : public WeaponsTest {
protected:
    void SetUp() override { startQuietBattle(4, HeroNumber::Verdax); }
    // The explosion effect sits where the beam ends, so its height tells how far the beam reaches.
    static float tip() { return find<HeroLaserExplosionEffect>()->worldPosition().y; }

    // The boss's own actions are stopped before it is placed, or its entrance would carry it away
    // from the spot the test needs.
    static void placeBoss(Point position) {
        gamelayer->addChild(Boss::create(gamelayer->mEffects));
        mBoss->stopAllActions();
        mBoss->setPosition(position);
    }
};

TEST_F(BeamTest, EndsOnTheLowestMonsterAndHitsItTwelveTimesASecond) {
    const RefPtr<Monster> high = placeMonster({320, 800}, 1000);
    const RefPtr<Monster> low = placeMonster({330, 600}, 1000);
    // Lower than both others but 100 points to the side, so it shows that only a monster in the
    // beam's path can stop it.
    const RefPtr<Monster> aside = placeMonster({420, 400}, 1000);
    gamelayer->upHeroLevelWord();  // which does nothing for a beam
    wait(1);
    // Twelve hits of 7 leave 916. The monster above it must lose nothing, as the beam ends at the
    // first one it meets.
    EXPECT_EQ(low->getHP(), 1000 - 12 * 7);
    EXPECT_EQ(high->getHP(), 1000);
    EXPECT_EQ(aside->getHP(), 1000);
    EXPECT_THAT(tip(), FloatNear(570, 20));

    // At 0 the monster is still alive; the next hit brings its score of 10, and the beam then
    // reaches the one above.
    low->setHP(0);
    wait(0.2);
    EXPECT_EQ(gameConfig().getScoreValue(), 10);
    EXPECT_LT(high->getHP(), 1000);

    high->destroy();
    step();
    // With nothing left in its path the beam runs out over the top edge.
    EXPECT_GT(tip(), winSize.height);
}

TEST_F(BeamTest, HitsFromTheMuzzleUpAndNothingBelow) {
    const RefPtr<Monster> close = placeMonster(mHero->position() + Point{0, 100}, 1000);
    const RefPtr<Monster> behind = placeMonster(mHero->position() - Point{0, 40}, 1000);
    wait(0.2);
    EXPECT_LT(close->getHP(), 1000);
    EXPECT_EQ(behind->getHP(), 1000);
}

TEST_F(BeamTest, TheBossTakesItOnlyWhileNoMonsterIsLower) {
    placeBoss({320, 700});
    const int fullHp = mBoss->getBHp();
    const RefPtr<Monster> monster = placeMonster({320, 450}, 1000);
    wait(0.2);
    EXPECT_EQ(mBoss->getBHp(), fullHp);

    const int monsterHp = monster->getHP();
    // Above the boss the monster no longer shields it, so the two change roles: the boss loses
    // health and the monster keeps what it had.
    monster->setPositionY(900);
    wait(0.2);
    EXPECT_LT(mBoss->getBHp(), fullHp);
    EXPECT_EQ(monster->getHP(), monsterHp);

    const int bossHp = mBoss->getBHp();
    // At equal height the boss takes the beam, so a monster shields it only from strictly below.
    monster->setPositionY(700);  // abreast
    wait(0.2);
    EXPECT_LT(mBoss->getBHp(), bossHp);
    EXPECT_EQ(monster->getHP(), monsterHp);
}

TEST_F(BeamTest, OneThatAMonsterBlocksSparesTheBossWhichTheOthersHit) {
    // Level 1 adds two narrow side beams to the main one, and the monster stands in the way of the
    // main beam alone.
    rearm(1);
    placeBoss({320, 700});
    const int fullHp = mBoss->getBHp();
    const RefPtr<Monster> monster = placeMonster({320, 450}, 1000);
    step(2);
    // Damage is rounded up to whole points: the main beam's 6.44 takes 7, and each side beam's
    // 2.14 takes 3 from the boss, 6 in all. Two steps see just one hit of each.
    EXPECT_EQ(monster->getHP(), 1000 - 7);
    EXPECT_EQ(mBoss->getBHp(), fullHp - 2 * 3);
}

TEST(QuarterFlagsTest, FollowsThePictureAndKeepsItsFlagsBeyondTheLeftEdge) {
    struct Case {
        Point center;
        const char* quarters;  // upper left, upper right, lower left, lower right
    };
    // The order of the rows matters, because one object walks through them all. At (-50, 800) it
    // still shows the lower left quarter of the row before, although the height has changed; only
    // the return to x = 100 refreshes it.
    constexpr Case kWalk[] = {
        {{-50, 100}, "----"}, {{100, 100}, "--x-"}, {{-50, 800}, "--x-"},  {{100, 800}, "x---"},
        {{100, 480}, "x-x-"}, {{500, 100}, "---x"}, {{500, 1200}, "-x-x"}, {{330, 100}, "--xx"},
        {{320, 800}, "xx--"}, {{320, 100}, "--xx"}, {{320, 490}, "xxxx"},  {{320, 480}, "xxxx"},
    };
    QuarterFlags flags;
    for (const auto& [center, quarters] : kWalk) {
        // The picture is 20 points square and the field's middle lines are x = 320 and y = 480. At
        // (330, 100) the picture spans 320 to 340 and so still counts for both lower quarters.
        flags.refresh(center, {20, 20}, {640, 960});
        std::string seen;
        for (const auto quarter : {QuarterFlags::UpperLeft, QuarterFlags::UpperRight, QuarterFlags::LowerLeft,
                                   QuarterFlags::LowerRight}) {
            // The loop's order has to match the order of the characters in quarters.
            seen += flags.has(quarter) ? 'x' : '-';
        }
        EXPECT_EQ(seen, quarters) << center.x << ", " << center.y;
    }
}

}  // namespace
}  // namespace lw::game
