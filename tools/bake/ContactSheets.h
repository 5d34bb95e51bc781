// The sheets on which the battle's art is judged side by side: heroes, monsters, bosses, the bullets on each
// map, and each map's seam. They are made from the package, so they show what the game gets.
#pragma once

#include "System.h"

namespace lw::bake {

void writeContactSheets(const fs::path& package, const fs::path& directory);

}  // namespace lw::bake
