// A real battle for the tests of the enemies, in which a test may replace content before the waves start.
#pragma once

#include "core/Log.h"
#include "core/Step.h"
#include "enemies/Boss.h"
#include "support/BattleTest.h"

namespace lw::game {

/// Within a tenth of a point.
MATCHER_P2(IsAt, x, y, formatted("is at (%g, %g)", double(x), double(y))) {
    *result_listener << formatted("(%g, %g)", arg.x, arg.y);
    return distance(arg, Point{float(x), float(y)}) < 0.1f;
}

class EnemyTest : public BattleTest {
protected:
    explicit EnemyTest(playtest::Options options = {}) : BattleTest(std::move(options)) {}

    static constexpr int kStepsPerTick = 6;

    /// Lets the hero arrive, which starts the first wave, and keeps it shielded and from firing.
    void letHeroArrive() {
        ASSERT_TRUE(waitFor([] { return mHero->mActionState != Hero::ActionState::Standby; }, 10));
        holdFire();
    }

    /// A level into which no monster comes, and which does not end.
    void openEmptyField(int level, HeroNumber hero = HeroNumber::Pellan) {
        startQuietBattle(level, hero);
        holdFire();
    }

    /// The boss of an empty field comes and has its say; the fight has just begun.
    void meetBoss() {
        gamelayer->bossWarning();
        until("TalkTonpc");
        while (isOnStage("TalkTonpc")) tap({320, 700});
        holdFire();
    }

    static void holdFire() { mHero->heroAction(Hero::ActionState::Standby); }

    /// Takes the hero's shield away, and puts the middle of its hit box on `point`.
    static void exposeHeroAt(Point point) {
        mHero->setIsProtected(false);
        mHero->setPosition(mHero->position() + point - mHero->coolideRect().center());
    }

    /// A hit that leaves the boss this much.
    static void hitBossDownTo(int hitPoints) {
        mBoss->setBHp(hitPoints);
        mBoss->hurtExplode(*mBoss);
    }

    static int heroHp() { return gameConfig().getHeroHpValue(); }

    /// Seconds until `condition` holds; a failure if that takes more than half a minute.
    double secondsUntil(const std::function<bool()>& condition) {
        int steps = 0;
        for (; !condition() && steps < 30 * kStepsPerSecond; ++steps) step();
        EXPECT_TRUE(condition()) << "waited in vain";
        return steps * kStepSeconds;
    }
};

/// For timings that depend on who runs first within a step.
constexpr double kOneStep = kStepSeconds * 1.01;

}  // namespace lw::game
