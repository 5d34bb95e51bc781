/*
 * Plays the levels in order with one Player, so that coins, upgrades and progress carry over from
 * each to the next, and records how each was won. Afterwards each level is entered again by a
 * Player that only waits, with the hero and upgrade level of the winning try. The results of the
 * first pass are thus the input of the second.
 */
#include "Campaign.h"

#include "Menus.h"
#include "Stage.h"
#include "core/Log.h"
#include "core/Step.h"
#include "data/Documents.h"
#include "data/GameData.h"
#include "host/Services.h"
#include "scene/Director.h"

namespace lw::playtest {
namespace {

using namespace game;

constexpr int kMostTries = 20;
constexpr double kStallSeconds = 600;

// What was spent on upgrades is added back, so buying one does not look like a loss: 100 coins,
// less 30 for an upgrade, still count as 70 + 30.
int coinsEarned() {
    return GameData::getDataByKey(KEY_COINS) + priceOfUpgrades(GameData::getDataByKey(KEY_UPGRADE_LEVEL));
}

/// From the level map, unless the tutorial has led into the battle already.
void startLevel(Player& player, int level) {
    if (isOnStage("LoadingLayer")) return player.until("GameLayer");
    chooseLevel(player, level);
    answerPrompts(player);
    buyUpgrades(player);
    startBattle(player, HeroNumber::Verdax);
}

LevelResult clearLevel(Player& player, int level) {
    LevelResult result{.level = level};
    const int coinsBefore = coinsEarned();
    for (Flight flight; flight.outcome != Outcome::Won;) {
        // The count rises before the test, so the twentieth try is still played and the failure
        // comes in place of a twenty-first.
        if (++result.tries > kMostTries) throw Failure(formatted("level %d is too hard", level));
        startLevel(player, level);
        // Read once the battle has been started, since the way there may change the hero and the
        // upgrades.
        result.hero = heroNamed(GameData::getStringDataByKey(KEY_HERO_NAME));
        result.upgradeLevel = GameData::getDataByKey(KEY_UPGRADE_LEVEL);

        flight = playBattle(player, kStallSeconds);
        if (flight.outcome == Outcome::Time) throw Failure(formatted("level %d stalls", level));
        // The times are overwritten by each try, so those of the win remain, while the hits add
        // up.
        result.seconds = flight.steps * kStepSeconds;
        result.bossSeconds = flight.bossSteps * kStepSeconds;
        result.hits += flight.hits;
        leaveBattle(player);
    }
    // Includes what lost tries brought in, as the first count was taken before them all.
    result.coins = coinsEarned() - coinsBefore;
    return result;
}

std::vector<LevelResult> clearAllLevels(const Options& options) {
    Player player(options);
    player.tap(director().winSize().center());
    answerPrompts(player);

    std::vector<LevelResult> results;
    for (int level = 1; level <= kLevelCount; ++level) results.push_back(clearLevel(player, level));
    return results;
}

void sendIdler(const Options& options, LevelResult& result) {
    Player player(options);
    enterLevel(player, {.level = result.level, .hero = result.hero, .upgradeLevel = result.upgradeLevel});
    // Looks once a second, so the time is in whole seconds. With neither screen after 600, the
    // outcome stays Time.
    while (result.idlerOutcome == Outcome::Time && result.idlerSeconds < kStallSeconds) {
        player.wait(1);
        result.idlerSeconds += 1;
        if (isOnStage("GameReviveScene")) result.idlerOutcome = Outcome::Lost;
        if (isOnStage("GameWinLayer")) result.idlerOutcome = Outcome::Won;
    }
}

}  // namespace

std::vector<LevelResult> playCampaign(const Options& options) {
    // The campaign's Player is gone when this returns, before the first idler's is made.
    std::vector<LevelResult> results = clearAllLevels(options);
    for (LevelResult& result : results) sendIdler(options, result);
    return results;
}

}  // namespace lw::playtest
