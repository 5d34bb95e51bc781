// The command line of the tools that play the game: [--seed N] [--save DIR] [--size WxH] [SCRIPT].
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "Player.h"

namespace lw::playtest {

struct Arguments {
    Options options;
    std::filesystem::path script;
};

/// Throws a Failure that says `usage` if the words make no sense.
Arguments readArguments(const std::vector<std::string_view>& words, const char* usage);

}  // namespace lw::playtest
