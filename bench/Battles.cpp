// What a step costs in the heaviest moments of a battle, and how that grows with the number of objects.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "Benchmarks.h"
#include "Figures.h"
#include "Menus.h"
#include "Player.h"
#include "Stage.h"
#include "battle/DropsConfigs.h"
#include "battle/GameLayer.h"
#include "battle/Hero.h"
#include "core/Log.h"
#include "core/Step.h"
#include "data/Documents.h"
#include "data/GameConfig.h"
#include "enemies/Boss.h"
#include "enemies/EnemyRules.h"
#include "enemies/LevelManager.h"
#include "enemies/MonsterBullet.h"

namespace lw::bench {
namespace {

using namespace game;
using playtest::Failure;

constexpr double kPatience = 300;  // seconds of the game
constexpr double kStepTarget = 1;  // milliseconds

/// A level flown by a fully upgraded Tavik, who stands still and cannot be hurt.
class Battle : public playtest::Player {
public:
    explicit Battle(int level) {
        enterLevel(*this, {.level = level, .hero = HeroNumber::Tavik});
        gameConfig().setBulletLevel(GameData::kTopUpgradeLevel);
        waitFor([] { return gamelayer->mRegrationButtonVar->isTouchable(); }, kPatience);
    }

    /// Runs a step and returns its milliseconds, with those of the touch if there is a dialogue to tap
    /// through.
    double timeStep() {
        if (now() > stepsIn(2 * kPatience))
            throw Failure(formatted("level %d stalls", GameData::currentLevel()));
        mHero->setIsProtected(true);
        if (std::exchange(mIsTapping, false)) return millisecondsOf([this] { touchUp(winSize.center()); });
        mIsTapping = mBoss && now() % kStepsPerSecond == 0 && playtest::isOnStage("TalkTonpc");
        return millisecondsOf([this] { mIsTapping ? touchDown(winSize.center()) : step(); });
    }

    static void removeWaves() { playtest::find<LevelManager>()->removeFromParent(); }

private:
    bool mIsTapping = false;
};

void printSteps(const std::vector<double>& times) {
    printAtMost("game logic, 99th percentile of a step", percentile(times, 99), kStepTarget, "ms");
    printDetail(formatted("%d steps: median %.2f ms, worst %.2f ms", times.size(), median(times),
                          std::ranges::max(times)));
}

// The boss's coins.

/// Beats the last boss, and times the steps from the one that throws its coins until they are all gone.
/// `halfway` is called when they have spread.
std::vector<double> timeCoinDrop(const std::function<void(Battle&)>& halfway) {
    constexpr std::size_t kCoins = 600;
    Battle battle(kLevelCount);
    Battle::removeWaves();
    gamelayer->bossWarning();
    std::vector<double> times;
    while (mObjectArary->size() < kCoins) {
        if (mBoss) mBoss->setBHp(-1);
        times = {battle.timeStep()};
    }
    while (!mObjectArary->empty() && times.size() < 4 * kStepsPerSecond) {
        times.push_back(battle.timeStep());
        if (times.size() == kStepsPerSecond / 2) halfway(battle);
    }
    return times;
}

void measureCoinDrop() {
    constexpr int kRounds = 3;
    std::vector<double> times;
    for (int round = 0; round < kRounds; ++round) {
        for (const bool withMagnet : {false, true}) {
            std::ranges::copy(timeCoinDrop([withMagnet](Battle&) { gameConfig().setIsMagnet(withMagnet); }),
                              std::back_inserter(times));
        }
    }
    printHeading("The last boss's 600 coins: thrown, and collected with and without a magnet");
    printSteps(times);
    timeCoinDrop(measureDrawing);
}

// The densest bullets.

struct Moment {
    int level;
    long step;
    std::size_t bullets;
    double milliseconds;
};

std::size_t homingShots() {
    constexpr int kPowerHomingPicture = 5;
    return std::ranges::count(
        playtest::findAll<HeroBullets>(gamelayer->mCollisionLayer->heroBatchNode()->children()),
        kPowerHomingPicture, &HeroBullets::getBulletId);
}

std::size_t enemyBullets() {
    return std::ranges::count_if(gamelayer->mCollisionLayer->monsterBulletBatchNode()->children(),
                                 &Node::isVisible);
}

/// Flies a level, to its end or to `lastStep`, with Tavik transformed throughout. His hits do a fraction of
/// their damage, so that the enemies live to fill the window. Returns the steps with a whole homing volley.
std::vector<Moment> flyTransformed(Battle& battle, int level, long lastStep = LONG_MAX) {
    constexpr std::size_t kVolley = 18;
    constexpr double kBossDrain = 0.996;  // of its hit points, each step; what the hits take is given back
    constexpr float kDamageBonus = -0.75f;
    constexpr int kPlenty = 999;
    GameData::saveDataByKeyValue(KEY_TRANSFORM_ITEMS, kPlenty);
    GameData::saveDataByKeyValue(KEY_TRANSFORM_TIME_BONUS, kPlenty);
    std::vector<Moment> moments;
    while (!gamelayer->isWon() && battle.now() < lastStep) {
        if (mHero->mActionState == Hero::ActionState::Attack && gamelayer->mRegrationButtonVar->isEnabled())
            battle.press("mRegrationClicked");
        gamelayer->mDamageBonus = kDamageBonus;
        const int bossHp = isBossOut() ? 0 : mBoss->getBHp();
        const double milliseconds = battle.timeStep();
        if (bossHp > 0 && !isBossOut()) mBoss->setBHp(static_cast<int>(bossHp * kBossDrain));
        if (homingShots() >= kVolley) moments.push_back({level, battle.now(), enemyBullets(), milliseconds});
    }
    return moments;
}

void measureDensestBullets() {
    constexpr int kFirstLevel = 28;
    constexpr std::size_t kDensestSteps = 1000;
    std::vector<Moment> moments;
    for (int level = kFirstLevel; level <= kLevelCount; ++level) {
        Battle battle(level);
        std::ranges::copy(flyTransformed(battle, level), std::back_inserter(moments));
    }
    if (moments.size() < kDensestSteps) throw Failure("Tavik fired too few homing volleys");
    std::ranges::stable_sort(moments, std::greater(), &Moment::bullets);
    moments.resize(kDensestSteps);

    const Moment& densest = moments.front();
    printHeading(
        formatted("The densest bullets of levels %d to %d (up to %d, in level %d) with 18 homing shots",
                  kFirstLevel, kLevelCount, densest.bullets, densest.level));
    std::vector<double> times;
    std::ranges::transform(moments, std::back_inserter(times), &Moment::milliseconds);
    printSteps(times);

    Battle again(densest.level);
    flyTransformed(again, densest.level, densest.step);
    measureDrawing(again);
}

// Growth.

constexpr int kCrowdSteps = 120;

/// Makes `count` bullets and as many coins, and runs until the bullets have left the window and a magnet has
/// brought in the coins.
void runCrowd(Battle& battle, int count) {
    const Volley ring{.package = {.bulletNumber = count, .angle = 1}, .element = {.picID = 1, .speed = 6}};
    Node* source = Node::create();
    source->setPosition(winSize.center());
    for (int index = 0; index < count; ++index) {
        MonsterBullet* bullet = MonsterBullet::create(ring.element);
        bullet->calculateBulletDirection(source->position(), ring, {.index = index});
        gamelayer->mCollisionLayer->monsterBulletBatchNode()->addChild(bullet);
        DropsConfigs::dropObjectPosition(source, count, DropKind::SmallCoin);
    }
    for (int step = 0; step < kCrowdSteps; ++step) {
        gameConfig().setIsMagnet(step >= kCrowdSteps / 2);
        battle.timeStep();
    }
    if (!mObjectArary->empty() || enemyBullets() > 0) throw Failure("the crowd has not dispersed");
}

/// Puts Google Benchmark's runs into our table.
struct CrowdReporter : benchmark::BenchmarkReporter {
    bool ReportContext(const Context& /*context*/) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const double time = run.GetAdjustedCPUTime();  // nanoseconds; of the fit's error, a share
            if (run.report_big_o)
                printDetail(formatted("the linear fit: %.0f ns a pair", time / kCrowdSteps));
            if (run.report_rms) printDetail(formatted("its error: %.0f%%", time * 100));
            if (run.run_type == Run::RT_Aggregate) continue;
            costs.push_back(time / 1e6 / kCrowdSteps);
            printDetail(formatted("%4d of each: %.3f ms a step", run.complexity_n, costs.back()));
        }
    }

    std::vector<double> costs;
};

}  // namespace

void measureHeaviestMoments() {
    measureCoinDrop();
    measureDensestBullets();
}

void measureGrowth() {
    constexpr int kRounds = 5;
    const std::vector<std::int64_t> counts{100, 300, 1000, 2000, 5000};
    printHeading("Cost of a step against the number of bullets and drops, from their making to their end");
    Battle battle(1);
    Battle::removeWaves();

    auto* crowds = benchmark::RegisterBenchmark("crowd", [&battle](benchmark::State& state) {
        while (state.KeepRunning()) runCrowd(battle, static_cast<int>(state.range()));
        state.SetComplexityN(state.range());
    });
    crowds->ArgsProduct({counts})->Iterations(kRounds)->Complexity(benchmark::oN);
    CrowdReporter table;
    benchmark::RunSpecifiedBenchmarks(&table);
    const double exponent =
        std::log(table.costs.back() / table.costs.front()) / std::log(counts.back() / counts.front());
    printAtMost("exponent of the growth (1 is linear, 2 quadratic)", exponent, 1.1, "");
}

}  // namespace lw::bench
