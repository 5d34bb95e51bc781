// Reads all of a project's resources/ and plans the package that they make (docs/resources.md).
#pragma once

#include "Package.h"

namespace lw::bake {

Plan planPackage(const fs::path& project);

}  // namespace lw::bake
