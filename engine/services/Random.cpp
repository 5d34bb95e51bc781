/*
 * Advances two separate generators, the first of them seeded by a draw from the second.
 */
#include "services/Random.h"

#include <algorithm>
#include <cmath>

namespace lw {

Random::Random(std::uint64_t seed) : mState64(seed) {
    srand48(arc4random());  // neighbouring seeds would otherwise start with neighbouring draws
}

void Random::srand48(std::int64_t seed) {
    // A seed of 1 gives the state 0x1330E.
    mState48 = std::uint64_t{static_cast<std::uint32_t>(seed)} << 16 | 0x330E;
}

std::int32_t Random::lrand48() {
    mState48 = (mState48 * 0x5DEECE66D + 0xB) & 0xFFFF'FFFF'FFFF;
    // Keeps the top 31 of 48 bits, so the result is not negative.
    return static_cast<std::int32_t>(mState48 >> 17);
}

float Random::toUniform(std::int32_t draw) {
    // The highest draws round up to 2^31 as floats and would yield exactly 1.
    return std::min(static_cast<float>(draw) * 0x1p-31f, std::nextafter(1.0f, 0.0f));
}

// SplitMix64.
std::uint32_t Random::arc4random() {
    std::uint64_t bits = mState64 += 0x9E37'79B9'7F4A'7C15;
    bits = (bits ^ bits >> 30) * 0xBF58'476D'1CE4'E5B9;
    bits = (bits ^ bits >> 27) * 0x94D0'49BB'1331'11EB;
    return static_cast<std::uint32_t>((bits ^ bits >> 31) >> 32);
}

}  // namespace lw
