// monkey FIRST-SEED ROUNDS [MINUTES]: plays the real game at random. See docs/playtest.md.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "Monkey.h"
#include "core/Log.h"
#include "core/Parse.h"

namespace lw::playtest {
namespace {

constexpr const char* kUsage = "usage: monkey FIRST-SEED ROUNDS [MINUTES]";
constexpr float kDefaultMinutes = 10;

/// A round that fails leaves its script in the working directory.
bool playRound(int seed, float minutes) {
    const std::string script = formatted("monkey-%d.play", seed);
    try {
        // The stream belongs to the try block, so it is closed before the script is removed or its
        // name is reported.
        std::ofstream transcript(script);
        // The Monkey is a temporary and is gone at the end of this statement; the count below
        // relies on that.
        Monkey(seed, transcript).play(minutes * 60);
        if (Ref::liveCount() > 0) throw Failure(formatted("%d objects outlive the game", Ref::liveCount()));
    } catch (const Failure& failure) {
        // Only a Failure counts as a failed round. Another exception passes through to main and
        // ends the remaining rounds too.
        std::cout << script << ": " << failure.what() << std::endl;
        return false;
    }
    std::filesystem::remove(script);
    return true;
}

int run(const std::vector<std::string>& words) {
    if (words.size() < 2 || words.size() > 3) throw Failure(kUsage);
    const int first = static_cast<int>(parseNumber(words[0]));
    const int rounds = static_cast<int>(parseNumber(words[1]));
    const float minutes = words.size() > 2 ? parseNumber(words[2]) : kDefaultMinutes;

    int failed = 0;
    // First seed 5 with 3 rounds plays seeds 5, 6 and 7. With no rounds nothing fails, and the run
    // reports success.
    for (int seed = first; seed < first + rounds; ++seed) failed += playRound(seed, minutes) ? 0 : 1;
    std::cout << formatted("%d of %d rounds of %g minutes failed\n", failed, rounds, minutes);
    return failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace lw::playtest

int main(int argc, char** argv) {
    try {
        return lw::playtest::run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        lw::logLine("monkey: %s", error.what());
        return EXIT_FAILURE;
    }
}
