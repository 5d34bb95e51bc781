/*
 * Picks frames out of the finished package by shell patterns and lays them out as PNG sheets. For
 * each cast or bullet selection, collect cuts the matching frames from their textures, and gallery
 * arranges them on a background. Bullets are shown once per map, with that map behind them, and
 * the maps' seams are gathered on a last sheet.
 */
#include "ContactSheets.h"

#include <fnmatch.h>

#include <algorithm>

#include "Gallery.h"
#include "Sheet.h"

namespace lw::bake {
namespace {

// Shell patterns for sheets in the package and for frames on them.
struct Selection {
    const char* sheets;
    const char* frames;
};

constexpr std::pair<const char*, Selection> kCasts[] = {
    {"heroes", {"*/Hero/*.plist", "*[a-z][0-9]_[0-9]_0[0-9].png"}},
    {"monsters", {"*/monster/*.plist", "monster_Number*"}},
    {"bosses", {"*/Boss/*.plist", "bossID*"}},
};
constexpr Selection kBullets[] = {
    {"*/monster/*.plist", "monster_bullet_*_1.png"},
    {"*/Hero/*.plist", "*_b[0-9]*_1.png"},
};

// How many pixels of a map are shown on either side of its seam.
constexpr int kSeamReach = 320;

// Without flags, fnmatch lets * match slashes too, so a pattern finds its folder at any depth.
bool matches(const char* pattern, const std::string& name) {
    return fnmatch(pattern, name.c_str(), 0) == 0;
}

void collect(const fs::path& package, Selection selection, std::vector<Exhibit>& exhibits) {
    for (const fs::path& file : filesBelow(package)) {
        if (!matches(selection.sheets, "/" / file.lexically_relative(package))) continue;
        // The texture lies beside its .plist under the same name. The path is copied because
        // replace_extension changes the one it is called on.
        const Image texture = Image::decode(readFile(fs::path(file).replace_extension(".png")));
        for (const Frame& frame : readFrames(file)) {
            if (matches(selection.frames, frame.name))
                exhibits.push_back({frame.name, texture.cropped(frame.box), frame.density});
        }
    }
}

// The map's foot above its head, as they meet while it scrolls.
Image seamOf(const Image& map) {
    // A map 1000 high gives a seam of 640 rows: 680 to 999, then 0 to 319. One of 200 is shown
    // whole, twice.
    const int reach = std::min(kSeamReach, map.height());
    Image seam(map.width(), 2 * reach);
    seam.place(map.cropped({0, map.height() - reach, map.width(), reach}), 0, 0);
    seam.place(map.cropped({0, 0, map.width(), reach}), 0, reach);
    return seam;
}

}  // namespace

void writeContactSheets(const fs::path& package, const fs::path& directory) {
    const auto write = [&](const std::string& name, const std::vector<Exhibit>& exhibits,
                           const Image& background) {
        // A pattern that matches nothing stops the work here instead of leaving an empty sheet. A
        // package without maps fails too, at the seams.
        if (exhibits.empty()) fail("the package has nothing for the contact sheet \"{}\"", name);
        writeFile(directory / (name + ".png"), gallery(exhibits, background).png());
    };
    const Image plain = readBackground(kPlainBackground);
    for (const auto& [name, selection] : kCasts) {
        std::vector<Exhibit> cast;
        collect(package, selection, cast);
        write(name, cast, plain);
    }

    std::vector<Exhibit> bullets, seams;
    // Collected once, before the maps, since the same bullets go on all of them.
    for (const Selection selection : kBullets) collect(package, selection, bullets);
    for (const fs::path& file : filesBelow(package / "maps")) {
        if (file.extension() != ".jpg") continue;
        const Image map = Image::decode(readFile(file));
        write("bullets-" + file.stem().string(), bullets, map);
        seams.push_back({file.filename(), seamOf(map)});
    }
    write("seams", seams, plain);
}

}  // namespace lw::bake
