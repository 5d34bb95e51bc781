// The baker's command line. The directories that it works on are those of the build that made it.
#include <cstdlib>
#include <map>
#include <span>

#include "Baker.h"
#include "ContactSheets.h"
#include "Expression.h"
#include "Gallery.h"

namespace lw::bake {
namespace {

constexpr const char* kUsage =
    "usage: bake\n"
    "       bake --preview DRAWING OUT.png [--on '#RRGGBB' | --on PICTURE] [--zoom N]\n"
    "       bake --contact-sheets DIRECTORY";

constexpr double kLargestZoom = 16;

void bakePackage(const Cache& cache) {
    const Report report = updatePackage(PACKAGE_DIRECTORY, planPackage(PROJECT_DIRECTORY), cache);
    // An up-to-date package leaves the build's output silent.
    if (report.written.empty() && report.removed.empty()) return;
    fmt::print("bake: rendered {}, wrote {}, removed {}\n", report.ingredientsMade, report.written.size(),
               report.removed.size());
}

void preview(std::span<const std::string> arguments, const Cache& cache) {
    // Two paths, then options in pairs: an even count guarantees that each option below has a
    // value at i + 1.
    if (arguments.size() < 2 || arguments.size() % 2 != 0) fail("{}", kUsage);
    std::map<std::string, std::string> options{{"--on", kPlainBackground}, {"--zoom", "1"}};
    for (std::size_t i = 2; i < arguments.size(); i += 2) {
        // The defaults double as the list of known options. When one is repeated, the last value
        // wins.
        if (!options.contains(arguments[i])) fail("{}", kUsage);
        options[arguments[i]] = arguments[i + 1];
    }
    const double zoom = Value(options["--zoom"]).number();
    // Checked before the drawing is rendered, so that a bad zoom fails early and leaves no output
    // file.
    if (zoom <= 0 || zoom > kLargestZoom) fail("the zoom must be above 0 and at most {}", kLargestZoom);
    // The literals are joined at compile time, so PROJECT_DIRECTORY must be a string literal.
    const auto exhibits = exhibitsOf(arguments[0], PROJECT_DIRECTORY "/resources", cache);
    writeFile(arguments[1], gallery(exhibits, readBackground(options["--on"]), zoom).png());
}

void obey(std::span<const std::string> arguments) {
    const Cache cache(CACHE_DIRECTORY);
    if (arguments.empty()) {
        bakePackage(cache);
    } else if (arguments[0] == "--preview") {
        preview(arguments.subspan(1), cache);
    } else if (arguments[0] == "--contact-sheets" && arguments.size() == 2) {
        // The sheets are made from the package directory, so it is brought up to date first.
        bakePackage(cache);
        writeContactSheets(PACKAGE_DIRECTORY, arguments[1]);
    } else {
        fail("{}", kUsage);
    }
}

}  // namespace
}  // namespace lw::bake

int main(int argc, char** argv) {
    try {
        // The temporary vector owns the strings behind the span and lives until obey() returns.
        lw::bake::obey(std::vector<std::string>(argv + 1, argv + argc));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // Errors go to stderr, apart from the bake report, and the exit code lets a build stop.
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
