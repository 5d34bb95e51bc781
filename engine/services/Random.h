// The game's two sources of chance. Both start from the engine's seed, so a run repeats exactly.
#pragma once

#include <cstdint>

namespace lw {

class Random {
public:
    explicit Random(std::uint64_t seed);

    // The 48-bit linear congruential generator of POSIX.

    void srand48(std::int64_t seed);
    /// 0 to 2^31 - 1.
    std::int32_t lrand48();
    /// `lrand48` over 2^31: at least 0 and strictly below 1, also after rounding to float.
    float uniform() { return toUniform(lrand48()); }
    static float toUniform(std::int32_t draw);

    // The other source, which `srand48` does not touch.

    std::uint32_t arc4random();
    /// `arc4random` modulo `bound`, which must be above 0.
    int below(int bound) { return static_cast<int>(arc4random() % static_cast<std::uint32_t>(bound)); }

private:
    std::uint64_t mState48 = 0;
    std::uint64_t mState64;
};

}  // namespace lw
