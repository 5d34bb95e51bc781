// playtest [--seed N] [--save DIR] [--size WxH] [SCRIPT]: drives the real game. See docs/playtest.md.
#include <fstream>
#include <iostream>

#include "Arguments.h"
#include "Script.h"
#include "core/Log.h"

namespace lw::playtest {
namespace {

constexpr const char* kUsage = "usage: playtest [--seed N] [--save DIR] [--size WxH] [SCRIPT]";

/// "ok" comes first, for whoever reads the answers by eye.
void print(Json::Value reply) {
    const bool ok = reply["ok"].asBool();
    // Json::Value sorts its members by name, so "ok" is taken out and written by hand. The
    // substr(1) drops the brace that toText() opens with: {"error":"x","ok":false} is printed as
    // {"ok":false,"error":"x"}. The std::endl flushes, so a program at the other end of a pipe
    // gets each answer at once.
    reply.removeMember("ok");
    std::cout << (ok ? R"({"ok":true)" : R"({"ok":false)") << (reply.empty() ? "" : ",")
              << Script::toText(reply).substr(1) << std::endl;
}

int run(const Arguments& arguments) {
    std::ifstream file;
    if (!arguments.script.empty()) {
        file.open(arguments.script);
        // Opening a directory for reading can succeed on Linux, so it is ruled out separately.
        if (!file || std::filesystem::is_directory(arguments.script))
            throw Failure("cannot read " + arguments.script.string());
    }
    Player player(arguments.options);
    Script script(player, arguments.script.parent_path());
    for (std::string line; std::getline(file.is_open() ? file : std::cin, line);) {
        const auto reply = script.answer(line);
        if (!reply) continue;
        print(*reply);
        // A script file ends at its first failed command, while standard input carries on and
        // still exits with success.
        if (file.is_open() && !(*reply)["ok"].asBool()) return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace lw::playtest

int main(int argc, char** argv) {
    try {
        return lw::playtest::run(lw::playtest::readArguments({argv + 1, argv + argc}, lw::playtest::kUsage));
    } catch (const std::exception& error) {
        lw::logLine("playtest: %s", error.what());
        return EXIT_FAILURE;
    }
}
