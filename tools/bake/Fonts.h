// Plans the package's lettering from a recipe: copies of the TrueType faces, and the bitmap fonts.
#pragma once

#include <map>
#include <string_view>

#include "Package.h"
#include "Xml.h"

namespace lw::bake {

// Each character with the place that first asked for it.
using Characters = std::map<char32_t, Location>;

// Printable ASCII and every character in the project's code and layouts.
Characters charactersOfGame(const fs::path& project);

Plan planFonts(const Element& recipe, const Characters& ofGame);

}  // namespace lw::bake
