// Game time advances in fixed steps, on any display.
#pragma once

namespace lw {

constexpr int kStepsPerSecond = 60;
constexpr double kStepSeconds = 1.0 / kStepsPerSecond;

/// Durations this close are the same: 0.1f is a hair more than six steps, and must count as six.
constexpr double kTimeTolerance = 1e-4;

/// `seconds` rounded up to whole steps, and at least one.
constexpr int stepsIn(double seconds) {
    const int whole = static_cast<int>((seconds - kTimeTolerance) * kStepsPerSecond);
    return seconds <= kStepSeconds ? 1 : whole + 1;
}

}  // namespace lw
