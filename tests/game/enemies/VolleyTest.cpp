// Headings, delays and flight of enemy bullets, the enemy hit test, and the grid.
#include "EnemyTest.h"
#include "enemies/DrawWithoutRepeats.h"
#include "enemies/EnemyRules.h"
#include "enemies/Grid.h"
#include "enemies/MonsterBullet.h"

namespace lw::game {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// A heading of 270 points straight down. The angle lies between neighbouring bullets, and the
// interval is in seconds.
Volley volleyOf(const std::string& type, int count, int angle, float interval = 0, int groups = 1) {
    return {{.bulletType = type,
             .bulletNumber = count,
             .radian = 270,
             .angle = angle,
             .concurrentSpacing = 41,
             .bulletGroup = groups,
             .bullet_interval = interval},
            {.picID = 1, .damage = 2, .speed = 5, .FpsNumber = 1}};
}

// The headings come in the order in which the volley hands out its shots, which the expected lists
// rely on.
std::vector<float> headingsOf(const Volley& volley, Fan fan) {
    std::vector<float> headings;
    volley.forEachShot([&](Shot shot) { headings.push_back(volley.heading(shot, {}, fan)); });
    return headings;
}

std::vector<int> delaysOf(const Volley& volley) {
    std::vector<int> delays;
    volley.forEachShot([&](Shot shot) { delays.push_back(volley.delayTicks(shot)); });
    return delays;
}

TEST(Volley, FansOutAroundItsCentre) {
    // Five bullets have a middle one, which keeps to 270; the first is two angles before it, 270 -
    // 2 * 15 = 240.
    EXPECT_THAT(headingsOf(volleyOf("a", 5, 15), Fan::Straddling), ElementsAre(240, 255, 270, 285, 300));
    // Four have no middle one. Half of 15 is cut to 7, so the inner two fly at 263 and 277, and
    // the outer two a full 15 further out. The left half comes first, from the inside outwards.
    EXPECT_THAT(headingsOf(volleyOf("a", 4, 15), Fan::Straddling), ElementsAre(263, 248, 277, 292));
    // Here one bullet keeps to 270 even in an even fan, which leaves two on one side and one on
    // the other.
    EXPECT_THAT(headingsOf(volleyOf("d", 4, 15), Fan::Centred), ElementsAre(240, 255, 270, 285));
}

TEST(Volley, DelaysItsBulletsOrItsGroups) {
    // A tick is a tenth of a second, so 0.1 s puts one tick between bullets. Type "e" runs the
    // same delays backwards.
    EXPECT_THAT(delaysOf(volleyOf("d", 3, 0, 0.1f)), ElementsAre(0, 1, 2));
    EXPECT_THAT(delaysOf(volleyOf("e", 3, 0, 0.1f)), ElementsAre(2, 1, 0));
    // Type "c" delays whole groups. They are due after 0, 1.5 and 3 ticks, and the fraction is
    // dropped.
    EXPECT_THAT(delaysOf(volleyOf("c", 2, 0, 0.15f, 3)), ElementsAre(0, 0, 1, 1, 3, 3));
    EXPECT_THAT(delaysOf(volleyOf("d", 3, 0, 0)), ElementsAre(0, 1, 1)) << "none waits for ever";
}

class BulletTest : public EnemyTest {
protected:
    BulletTest() { openEmptyField(2); }

    // The heading is worked out before the bullet joins the layer and begins to fly. The weak
    // pointer turns null once the bullet has removed itself, which is how the tests see it go.
    static WeakPtr<MonsterBullet> fire(Point source, const Volley& volley, Shot shot = {}) {
        MonsterBullet* bullet = MonsterBullet::create(volley.element);
        bullet->setBulletAttribute(volley.element);
        bullet->calculateBulletDirection(source, volley, shot);
        gamelayer->mCollisionLayer->monsterBulletBatchNode()->addChild(bullet);
        return bullet;
    }
};

TEST_F(BulletTest, AimsAtTheHeroFromAnySideAndStraightDownWithoutOne) {
    Volley aimed = volleyOf("a", 1, 0);
    aimed.package.isAimed = 1;
    // The hero's position is copied into the lambda, so it can still be called after mHero is set
    // to null below. The offset is that of the shooter from the hero.
    const auto aimFrom = [&, hero = mHero->position()](Point offset) {
        return aimed.heading({}, hero + offset, Fan::Straddling);
    };
    const std::pair<Point, float> cases[] = {
        {{0, 100}, 270},         {{-100, 100}, 315.0001f}, {{100, 100}, 225},
        {{-100, 600}, 279.462f}, {{0, -100}, 90},          {{-100, -100}, 45},
        {{100, -100}, 135},      {{100, 0}, 180},          {{-100, 0}, 0}};
    for (const auto& [offset, heading] : cases) EXPECT_NEAR(aimFrom(offset), heading, 0.001);

    mHero = nullptr;
    EXPECT_EQ(aimFrom({100, -100}), 270);
}

TEST_F(BulletTest, WaitsHiddenAndHarmlessThenFliesUntilItLeavesTheWindow) {
    const int hitPoints = heroHp();
    exposeHeroAt({300, 500});
    const auto bullet = fire({300, 500}, volleyOf("a", 1, 0, 0.2f, 2), {.group = 1});
    // Group 1 waits 0.2 s, or two ticks, and this stops one step short of them. The hero stands
    // right on the hidden bullet and must not be hurt.
    step(2 * kStepsPerTick - 1);
    EXPECT_FALSE(bullet->isVisible());
    EXPECT_EQ(heroHp(), hitPoints);

    holdFire();  // shielded: the bullet flies through
    // One step ends the wait, then ten steps of 5 units bring the bullet from 500 down to 450.
    step(1 + 10);
    EXPECT_TRUE(bullet->isVisible());
    EXPECT_THAT(bullet->position(), IsAt(300, 450));
    // 92 more steps cover 460 units and end at -10, below the window.
    step(92);
    EXPECT_FALSE(bullet);
}

// Spaced 41 apart, the two stand 20 to either side of the source; the odd unit is dropped.
TEST_F(BulletTest, APairStandsSideBySide) {
    EXPECT_THAT(fire({300, 500}, volleyOf("b", 2, 0), {.index = 0})->position(), IsAt(280, 500));
    EXPECT_THAT(fire({300, 500}, volleyOf("b", 2, 0), {.index = 1})->position(), IsAt(320, 500));
}

TEST_F(BulletTest, IsUsedUpByAHitAndPassesAHeroWhoIsHurt) {
    const int hitPoints = heroHp();
    exposeHeroAt({300, 300});
    const auto first = fire({300, 400}, volleyOf("a", 1, 0));
    const auto second = fire({300, 450}, volleyOf("a", 1, 0));
    // At 5 units a step the first bullet needs 20 steps to the hero's centre and the second 30, so
    // both have passed by now. Only one hit of 2 is taken.
    step(40);
    EXPECT_EQ(heroHp(), hitPoints - 2);
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
}

TEST_F(BulletTest, AHitTakesTheLastHitPointAndNoMore) {
    exposeHeroAt({300, 300});
    const Rect box = Rect::around({300, 300}, {10, 10});
    // Below zero no hit point is left: the blow still lands, but takes nothing and does not hurt.
    gameConfig().setHeroHpValue(-1);
    EXPECT_TRUE(strikeHero(box, 3));
    EXPECT_EQ(heroHp(), -1);
    EXPECT_FALSE(mHero->getIsHurt());

    // Zero still stands for one last hit point, so the blow counts in full, 0 - 3 = -3. The empty
    // box before it must miss, although it lies on the hero.
    gameConfig().setHeroHpValue(0);
    EXPECT_FALSE(strikeHero({300, 300, 0, 0}, 3));
    EXPECT_TRUE(strikeHero(box, 3));
    EXPECT_EQ(heroHp(), -3);
    EXPECT_TRUE(mHero->getIsHurt());
}

TEST_F(BulletTest, ALaserGrowsAsLongAsTheWindowAndGoesTwoSecondsLater) {
    Volley volley = volleyOf("a", 1, 0);
    volley.element.isLaserBullet = true;
    volley.element.speed = 0;
    const auto laser = fire({100, 500}, volley);
    wait(0.5);
    EXPECT_NEAR(laser->coolideRect().height, 960, 0.1);
    // Measured after the half second above, so the laser lasts about 2.5 s in all.
    EXPECT_NEAR(secondsUntil([&] { return !laser; }), 2, kOneStep);
}

TEST_F(BulletTest, GridValuesAreCellsOrEdges) {
    // The object measures 60 by 80; the last argument says how much of that size it stands beyond
    // an edge.
    const auto place = [](const Grid& grid, Point cell, float beyond) {
        return Point{grid.placeX(cell.x, 60, beyond), grid.placeY(cell.y, 80, beyond)};
    };
    // A coarse cell is 53 1/3 units, so 6 and 9 of them make 320 and 480.
    EXPECT_THAT(place(kCoarseGrid, {6, 9}, 1), IsAt(320, 480));
    // 100 means beyond the far edge, 640 + 60, and -1 beyond the near one.
    EXPECT_THAT(place(kCoarseGrid, {100, -1}, 1), IsAt(700, -80));
    // 99 means just inside the far edge, 640 - 30, and 0.5 just inside the near one, half of 80.
    EXPECT_THAT(place(kCoarseGrid, {99, 0.5f}, 1), IsAt(610, 40));
    // With 0.5 the centre lies only half a size outside: -30, and 960 + 40.
    EXPECT_THAT(place(kFineGrid, {-1, 100}, 0.5f), IsAt(-30, 1000));
    EXPECT_THAT(place(kFineGrid, {0, 99}, 0.5f), IsAt(0, 920));
}

TEST_F(GameTest, EachOfASetIsDrawnOnceBeforeAnyIsDrawnAgain) {
    using Entry = OrdinaryMonsterConfig;
    std::vector<Entry> table{
        {"A", "1", true}, {"A", "2", true}, {"A", "3", true}, {"B", "3", true}, {"B", "4", true}};
    const auto drawFrom = [&](const std::string& set) {
        const std::string* drawn = drawWithoutRepeats(table, &Entry::groupKey, &Entry::isAvailable,
                                                      [&](const Entry& entry) { return entry.key == set; });
        return drawn ? *drawn : "nothing";
    };
    // Each round must give the whole set in some order, which also shows that it is refilled once
    // used up.
    for (int round = 0; round < 5; ++round) {
        EXPECT_THAT((std::vector{drawFrom("A"), drawFrom("A"), drawFrom("A")}),
                    UnorderedElementsAre("1", "2", "3"));
    }
    // Drawing "3" for set A has used up the entry of set B as well, so "4" is the only one left
    // for the next draw.
    EXPECT_FALSE(table[3].isAvailable) << "a group that two sets share is used in both";
    EXPECT_EQ(drawFrom("B"), "4");
    EXPECT_EQ(drawFrom("C"), "nothing");
}

}  // namespace
}  // namespace lw::game
