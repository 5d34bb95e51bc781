// playtest [--seed N] [--save DIR] [--size WxH] [SCRIPT]: drives the real game. See docs/playtest.md.
#include <charconv>
#include <fstream>
#include <iostream>

#include "Player.h"
#include "Script.h"
#include "core/Log.h"
#include "host/Window.h"

namespace lw::playtest {
namespace {

constexpr const char* kUsage = "usage: playtest [--seed N] [--save DIR] [--size WxH] [SCRIPT]";

struct Arguments {
    Options options;
    std::filesystem::path script;
};

Arguments readArguments(const std::vector<std::string_view>& words) {
    Arguments arguments;
    for (auto word = words.begin(); word != words.end(); ++word) {
        if (!word->starts_with("-") && arguments.script.empty()) {
            arguments.script = *word;
            continue;
        }
        const std::string_view option = *word;
        if (++word == words.end()) throw Failure(kUsage);
        if (option == "--seed") {
            const auto [end, error] = std::from_chars(word->begin(), word->end(), arguments.options.seed);
            if (error != std::errc{} || end != word->end()) throw Failure(kUsage);
        } else if (option == "--save") {
            arguments.options.saveDirectory = *word;
        } else if (option == "--size") {
            arguments.options.size = parseWindowSize(*word);
        } else {
            throw Failure(kUsage);
        }
    }
    return arguments;
}

/// "ok" comes first, for whoever reads the answers by eye.
void print(Json::Value reply) {
    const bool ok = reply["ok"].asBool();
    reply.removeMember("ok");
    std::cout << (ok ? R"({"ok":true)" : R"({"ok":false)") << (reply.empty() ? "" : ",")
              << Script::toText(reply).substr(1) << std::endl;
}

int run(const Arguments& arguments) {
    std::ifstream file;
    if (!arguments.script.empty()) {
        file.open(arguments.script);
        if (!file) throw Failure("cannot read " + arguments.script.string());
    }
    Player player(arguments.options);
    Script script(player, arguments.script.parent_path());
    for (std::string line; std::getline(file.is_open() ? file : std::cin, line);) {
        const auto reply = script.answer(line);
        if (!reply) continue;
        print(*reply);
        if (file.is_open() && !(*reply)["ok"].asBool()) return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace lw::playtest

int main(int argc, char** argv) {
    try {
        return lw::playtest::run(lw::playtest::readArguments({argv + 1, argv + argc}));
    } catch (const std::exception& error) {
        lw::logLine("playtest: %s", error.what());
        return EXIT_FAILURE;
    }
}
