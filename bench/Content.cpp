// How long a level takes to load, and the whole campaign to play.
#include <algorithm>

#include "Benchmarks.h"
#include "Campaign.h"
#include "Figures.h"
#include "core/Log.h"
#include "data/Documents.h"
#include "data/LoadData.h"

namespace lw::bench {

// What has been parsed is kept, so the first load is the slow one: it goes to the last level, with its boss.
void measureLevelLoads() {
    printHeading("Loading a level");
    std::vector<double> times;
    for (int level = game::kLevelCount; level >= 1; --level) {
        game::LoadData data;
        times.push_back(millisecondsOf([&] { data.loadLevelData(level, playtest::Options().size); }));
    }
    printAtMost("the slowest", std::ranges::max(times), 16, "ms");
    printDetail(formatted("median %.2f ms", median(times)));
}

void measureCampaign() {
    printHeading("The campaign without drawing");
    std::vector<playtest::LevelResult> results;
    const double spent = millisecondsOf([&] { results = playtest::playCampaign({}); }) / 1000;
    double played = 0;
    for (const playtest::LevelResult& result : results) played += result.seconds + result.idlerSeconds;
    printAtLeast("speed against real time", played / spent, 100, "x");
    printDetail(
        formatted("%.0f minutes of battle in %.1f s, which also pay for the pilot, menus and lost tries",
                  played / 60, spent));
}

}  // namespace lw::bench
