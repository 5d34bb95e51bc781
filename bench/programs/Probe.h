// The probe is preloaded into an unchanged program and stands in for its display and its player. After each
// frame it writes a FrameStamp to standard output, and hands on the SDL_Events that wait on standard input.
#pragma once

#include <ctime>

namespace lw::bench {

/// If this variable is set, presenting waits for the next refresh of a display with that many hertz.
constexpr const char* kDisplayRateVariable = "PROBE_DISPLAY_RATE";

struct FrameStamp {
    double shown;  // seconds on CLOCK_MONOTONIC
    double busy;   // processor seconds that the main thread has used so far
};

inline double secondsOn(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

}  // namespace lw::bench
