// The monkey's own chance, apart from the game's. A seed gives the same throws with every standard library.
#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace lw::playtest {

class Dice {
public:
    explicit Dice(std::uint64_t seed) : mSource(seed) {}

    int below(int bound) { return static_cast<int>(mSource() % static_cast<unsigned>(bound)); }
    int between(int lowest, int highest) { return lowest + below(highest - lowest + 1); }
    bool oneIn(int count) { return below(count) == 0; }

    template <class Range>
    auto oneOf(const Range& choices) {
        return choices[below(static_cast<int>(std::size(choices)))];
    }

private:
    std::mt19937_64 mSource;
};

}  // namespace lw::playtest
