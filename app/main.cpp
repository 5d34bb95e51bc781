// Lanternwing: reads the arguments and runs the game in a window.
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "core/Log.h"
#include "host/DesktopHost.h"
#include "host/Window.h"
#include "shell/AppDelegate.h"

namespace {

// No arguments give no size, and "--size 1280x720" passes "1280x720" on to the parser. A missing
// value, an extra argument or another option ends in the usage error.
std::optional<lw::Size> readWindowSize(const std::vector<std::string_view>& arguments) {
    if (arguments.empty()) return std::nullopt;
    if (arguments.size() != 2 || arguments[0] != "--size")
        throw std::runtime_error("usage: lanternwing [--size WxH]");
    return lw::parseWindowSize(arguments[1]);
}

}  // namespace

// The arguments are read inside the try block, so a usage error is logged and turned into a
// failing exit code like any other standard exception. The game is destroyed before the handler
// runs.
int main(int argc, char** argv) {
    try {
        lw::game::AppDelegate game;
        lw::runInWindow(game, {.name = lw::game::AppDelegate::kName,
                               .title = "灯翼 Lanternwing",
                               .windowSize = readWindowSize({argv + 1, argv + argc})});
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        lw::logLine("lanternwing: %s", error.what());
        return EXIT_FAILURE;
    }
}
