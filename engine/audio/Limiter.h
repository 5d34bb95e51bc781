// Keeps a mix from clipping: it turns the volume down at once for a peak, and back up slowly.
#pragma once

#include <algorithm>
#include <cmath>
#include <span>

namespace lw {

class Limiter {
public:
    void process(std::span<float> samples) {
        for (float& sample : samples) {
            mGain += (1 - mGain) * kRecovery;
            if (std::abs(sample) * mGain > kCeiling) mGain = kCeiling / std::abs(sample);
            sample *= mGain;
        }
    }

private:
    static constexpr float kCeiling = 0.95f;
    static constexpr float kRecovery = 1e-4f;  // per sample: about a tenth of a second

    float mGain = 1;
};

}  // namespace lw
