// campaign [--seed N] [--size WxH]: plays the whole game, prints a row for each level, and fails if the
// content misses one of its targets (docs/content.md).
#include <iostream>
#include <span>

#include "Arguments.h"
#include "Campaign.h"
#include "core/Log.h"

namespace lw::playtest {
namespace {

constexpr const char* kUsage = "usage: campaign [--seed N] [--size WxH]";

constexpr int kGentleLevels = 3;  // won at the first try; an idler may win them too
constexpr int kMostTries = 5;
constexpr double kShortestLevel = 40;
constexpr double kLongestLevel = 240;
constexpr double kShortestBoss = 30;
constexpr double kLongestBoss = 120;
/// A summon's jackpot puts the upgrades this far ahead of the level, and then no early boss holds out.
constexpr int kJackpotLead = 6;
constexpr std::size_t kQuarter = 9;  // levels
constexpr int kMoreHits = 2;         // in the last quarter than in the first, at least

void printTable(const std::vector<LevelResult>& results) {
    std::cout << "| level | hero | upgrade | tries | seconds | boss | hits | coins | idler |\n"
                 "|---|---|---|---|---|---|---|---|---|\n";
    for (const LevelResult& row : results) {
        std::cout << formatted("| %2d | %-7s | %2d | %d | %3.0f | %3s | %2d | %5d | %-4s at %2.0f s |\n",
                               row.level, game::nameOf(row.hero), row.upgradeLevel, row.tries, row.seconds,
                               row.bossSeconds > 0 ? formatted("%.0f", row.bossSeconds) : "", row.hits,
                               row.coins, nameOf(row.idlerOutcome), row.idlerSeconds);
    }
}

int hitsIn(std::span<const LevelResult> results) {
    int hits = 0;
    for (const LevelResult& row : results) hits += row.hits;
    return hits;
}

bool bossFallsTooSoon(const LevelResult& row) {
    return row.bossSeconds > 0 && row.bossSeconds < kShortestBoss;
}

bool isAheadByLuck(const LevelResult& row) {
    return row.upgradeLevel >= row.level + kJackpotLead;
}

std::vector<std::string> missedTargets(std::span<const LevelResult> results) {
    std::vector<std::string> misses;
    for (const LevelResult& row : results) {
        const auto expect = [&](bool holds, const char* complaint) {
            if (!holds) misses.push_back(formatted("level %d %s", row.level, complaint));
        };
        const bool isGentle = row.level <= kGentleLevels;
        expect(row.tries <= (isGentle ? 1 : kMostTries), "takes too many tries");
        expect(row.seconds >= kShortestLevel, "is too short");
        expect(row.seconds <= kLongestLevel, "is too long");
        expect(!bossFallsTooSoon(row) || isAheadByLuck(row), "has a boss that falls too soon");
        expect(row.bossSeconds <= kLongestBoss, "has a boss that lasts too long");
        expect(isGentle || row.idlerOutcome != Outcome::Won, "is won without moving");
    }
    if (hitsIn(results.last(kQuarter)) < hitsIn(results.first(kQuarter)) + kMoreHits) {
        misses.emplace_back("the last levels cost too few hits");
    }
    return misses;
}

int run(const Arguments& arguments) {
    if (!arguments.script.empty() || !arguments.options.saveDirectory.empty()) throw Failure(kUsage);
    const std::vector<LevelResult> results = playCampaign(arguments.options);
    printTable(results);
    std::cout << formatted("\nHits: %d in the first nine levels, %d in the last nine.\n",
                           hitsIn(std::span(results).first(kQuarter)),
                           hitsIn(std::span(results).last(kQuarter)));
    for (const LevelResult& row : results) {
        if (!bossFallsTooSoon(row) || !isAheadByLuck(row)) continue;
        std::cout << formatted("Excused: lucky summons cut short the boss of level %d.\n", row.level);
    }
    const std::vector<std::string> misses = missedTargets(results);
    for (const std::string& miss : misses) std::cout << "Missed: " << miss << ".\n";
    return misses.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace lw::playtest

int main(int argc, char** argv) {
    using namespace lw::playtest;
    try {
        return run(readArguments({argv + 1, argv + argc}, kUsage));
    } catch (const std::exception& error) {
        // Not to the log, which is the game's.
        std::cout << "campaign: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
