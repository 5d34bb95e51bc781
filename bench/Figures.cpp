/*
 * Picks percentiles from samples and prints figures with a verdict. Both kinds of target are
 * inclusive and end in `printFigure`, which counts misses in `gMissed`; nothing resets it, so
 * `missedTargets` covers the whole run so far.
 */
#include "Figures.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <stdexcept>

#include "core/Log.h"

namespace lw::bench {
namespace {

int gMissed = 0;

void printFigure(const std::string& name, double value, const std::string& unit, const std::string& target,
                 bool isMet) {
    gMissed += !isMet;
    // Shows 3 as 3, 1.5 as 1.50 and 16.3 as 16. The verdict uses the unrounded value, so 16.3
    // misses a target of at most 16.
    const int decimals = value == std::floor(value) || value >= 10 ? 0 : 2;
    std::cout << formatted("  %-56s %6.*f %-3s  %-16s %s", name, decimals, value, unit, target,
                           isMet ? "ok" : "MISSED")
              << std::endl;
}

}  // namespace

double percentile(std::vector<double> values, double percent) {
    if (values.empty()) throw std::runtime_error("nothing was measured");
    std::ranges::sort(values);
    // The nearest rank: the median of 5 values has rank ceil(2.5) = 3, so index 2; of 4 values it
    // is the lower middle one. `percent` must be above 0.
    return values[static_cast<std::size_t>(std::ceil(percent * static_cast<double>(values.size()) / 100)) -
                  1];
}

void printHeading(const std::string& heading) {
    std::cout << '\n' << heading << std::endl;
}

void printDetail(const std::string& detail) {
    std::cout << "      " << detail << std::endl;
}

void printAtMost(const std::string& name, double value, double target, const std::string& unit) {
    printFigure(name, value, unit, formatted("at most %g %s", target, unit), value <= target);
}

void printAtLeast(const std::string& name, double value, double target, const std::string& unit) {
    printFigure(name, value, unit, formatted("at least %g %s", target, unit), value >= target);
}

int missedTargets() {
    return gMissed;
}

}  // namespace lw::bench
