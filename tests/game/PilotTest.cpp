/*
 * Tests the automatic pilot that plays battles: its timing and speed, its reactions, and the
 * reasons for which a flight ends. Each test enters a level, waits for the hero to arrive and lets
 * Pilot::fly run for some seconds, then judges the returned Flight and the state of the game. The
 * last suite plays nine whole levels to a win and leaves the battle.
 */
#include "Menus.h"
#include "battle/GameLayer.h"
#include "battle/Hero.h"
#include "enemies/LevelManager.h"
#include "support/GameTest.h"

namespace lw::game {
namespace {

using playtest::Flight;
using playtest::Outcome;
using playtest::Pilot;

/// Notes the longest move that the hero makes in one step.
class Speedometer : public Node {
public:
    // Has to be made once the hero has arrived: the first distance is measured from where the hero
    // stands now, and a fly-in would count as a move.
    Speedometer() { scheduleUpdate(); }
    float mTopSpeed = 0;

private:
    void update(float /*seconds*/) override {
        const Point place = mHero->position();
        mTopSpeed = std::max(mTopSpeed, distance(place, std::exchange(mPlace, place)));
    }
    Point mPlace = mHero->position();
};

/// The pilot tells things apart by the names of their classes.
class BossSpecialBullet : public UnitSprite {
public:
    // Does nothing, so the danger is still there for the last check even if something destroys it.
    void destroy() override {}
    Rect coolideRect() const override { return Rect::around(position(), {60, 60}); }
};

class PilotTest : public GameTest {
protected:
    /// Returns with the hero flown in.
    void enter(const playtest::Progress& progress) {
        enterLevel(*this, progress);
        wait(3);
    }
};

TEST_F(PilotTest, KeepsToItsTimeAndToTheSpeedOfAFinger) {
    enter({.level = 3, .hero = HeroNumber::Kestrin});
    auto* speedometer = make<Speedometer>();
    gamelayer->addChild(speedometer);

    const long start = now();
    const Flight flight = Pilot(*this).fly(20);
    EXPECT_EQ(flight.outcome, Outcome::Time);
    EXPECT_EQ(flight.steps, 1200);
    EXPECT_EQ(now() - start, 1200);
    // 14.4 units in a step are 864 in a second.
    EXPECT_NEAR(speedometer->mTopSpeed, 14.4f, 0.01f);
    EXPECT_GT(gameConfig().getGoldValue(), 0);
}

TEST_F(PilotTest, ReactsLateAndOnlyToWhatCanBeSeen) {
    enter({.level = 1});
    // Without the level's own enemies, the added danger is the one thing to react to.
    find<LevelManager>()->removeFromParent();
    Pilot pilot(*this);
    pilot.fly(2);
    const Point rest = mHero->position();

    auto* danger = make<BossSpecialBullet>();
    danger->setPosition(rest);
    danger->setVisible(false);
    gamelayer->addChild(danger);
    pilot.fly(1);
    EXPECT_EQ(mHero->position(), rest);

    danger->setVisible(true);
    // Too short for a reaction: the hero stays although the danger lies right on it. After 0.4 s
    // more it must be clear.
    pilot.fly(0.2);
    EXPECT_EQ(mHero->position(), rest);
    pilot.fly(0.4);
    EXPECT_FALSE(mHero->coolideRect().intersects(danger->coolideRect()));
}

TEST_F(PilotTest, StopsForTheTutorialAndAtTheRevivePrompt) {
    tap({320, 480});
    EXPECT_EQ(Pilot(*this).fly(5).outcome, Outcome::Tutorial);
    // Still 0, so the pilot gave up at the tutorial without playing through it.
    EXPECT_EQ(getDataByKey(KEY_TUTORIAL_STEP), 0);

    restart();
    enter({.level = 5});
    gameConfig().setHeroHpValue(0);
    EXPECT_EQ(Pilot(*this).fly(5).outcome, Outcome::Lost);
}

class PilotBossTest : public PilotTest, public testing::WithParamInterface<int> {};

// The sweeps play everything, but not under the sanitizers. These nine levels show them every hero, monster
// sheet, boss and special attack.
TEST_P(PilotBossTest, WinsTheLevelAndLeavesNothingBehind) {
    const int boss = GetParam();
    // Boss 1 means level 4 and boss 9 level 36. The remainder runs through 0 to 4, so five heroes
    // take turns.
    enter({.level = 4 * boss, .hero = kHeroes[boss % 5].number, .upgradeLevel = 3 * boss, .reviveItems = 99});
    const Flight flight = playBattle(*this, 600);
    ASSERT_EQ(flight.outcome, Outcome::Won);
    EXPECT_GT(flight.bossSteps, 0);
    leaveBattle(*this);
    EXPECT_FALSE(gamelayer);
}

// The end of Range is not included, so the bosses are 1 to 9.
INSTANTIATE_TEST_SUITE_P(Bosses, PilotBossTest, testing::Range(1, 10));

}  // namespace
}  // namespace lw::game
