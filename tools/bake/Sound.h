// Plans the mp3 files: music loops from ABC scores, and effects from recipes for sox.
// A sound that comes out silent or clips fails the bake.
#pragma once

#include "Package.h"
#include "Xml.h"

namespace lw::bake {

Output planMusic(const fs::path& score);

// Each <sound> of an expanded recipe, as a file in `directory`.
Plan planEffects(const fs::path& directory, const Element& recipe);

}  // namespace lw::bake
