// Taking times and printing them beside their targets.
#pragma once

#include <string>
#include <vector>

#include "programs/Probe.h"

namespace lw::bench {

/// The processor milliseconds that `work` takes, which other programs on the machine disturb least.
template <class Work>
double millisecondsOf(Work&& work, clockid_t clock = CLOCK_THREAD_CPUTIME_ID) {
    const double start = secondsOn(clock);
    work();
    return (secondsOn(clock) - start) * 1000;
}

/// The value that `percent` of them do not exceed. Throws std::runtime_error if there is none.
double percentile(std::vector<double> values, double percent);

inline double median(std::vector<double> values) {
    return percentile(std::move(values), 50);
}

void printHeading(const std::string& heading);
/// What went into a figure, or one that has no target.
void printDetail(const std::string& detail);
void printAtMost(const std::string& name, double value, double target, const std::string& unit);
void printAtLeast(const std::string& name, double value, double target, const std::string& unit);

/// How many of the figures printed have missed their targets.
int missedTargets();

}  // namespace lw::bench
