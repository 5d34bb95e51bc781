// benchmarks [NAME...]: prints the game's figures beside their targets, and fails if one is missed.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string_view>
#include <thread>
#include <vector>

#include "Benchmarks.h"
#include "Figures.h"
#include "core/Log.h"

namespace lw::bench {
namespace {

struct Benchmark {
    std::string_view name;
    void (*measure)();
};

// The levels come first, while no document has been parsed.
constexpr Benchmark kBenchmarks[] = {
    {"levels", measureLevelLoads}, {"moments", measureHeaviestMoments}, {"growth", measureGrowth},
    {"campaign", measureCampaign}, {"launch", measureLaunch},           {"pacing", measurePacing},
    {"fight", measureBossFight},
};

// Checks all names before anything is measured, so a misspelt last one does not surface after
// minutes of work.
void checkNames(const std::vector<std::string_view>& names) {
    std::string usage = "usage: benchmarks";
    for (const Benchmark& benchmark : kBenchmarks) usage += formatted(" [%s]", benchmark.name);
    for (const std::string_view name : names) {
        if (std::ranges::count(kBenchmarks, name, &Benchmark::name) == 0) throw std::runtime_error(usage);
    }
}

int run(const std::vector<std::string_view>& names) {
    // Comes before the log is opened, which empties it: a wrong name leaves the last run's log in
    // place.
    checkNames(names);
    if (!std::freopen(LOG_FILE, "w", stderr)) throw std::runtime_error("cannot write " LOG_FILE);
    std::setvbuf(stderr, nullptr, _IOLBF, BUFSIZ);  // the programs that we start write there too
    // Stays 0 if the system cannot tell the load.
    double load = 0;
    getloadavg(&load, 1);
    std::cout << formatted("%d processors, load %.1f. The game's log is in %s.\n",
                           std::thread::hardware_concurrency(), load, LOG_FILE);

    // Runs in the order of the table, whatever the order of the names; a name given twice still
    // runs once. Without names, everything runs.
    for (const auto& [name, measure] : kBenchmarks) {
        if (names.empty() || std::ranges::count(names, name) > 0) measure();
    }
    printHeading(missedTargets() == 0 ? "Every target is met." : formatted("Missed: %d.", missedTargets()));
    return missedTargets() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace lw::bench

int main(int argc, char** argv) {
    try {
        // Without arguments the range is empty, which selects every benchmark.
        return lw::bench::run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        // Goes to standard output, since standard error may already lead into the log file.
        std::cout << "benchmarks: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
