// Expands the templates that drawings, layouts and recipes share: {expressions}, <let>, <for>, <if>,
// <define>, <slot> and <include> (docs/resources.md).
#pragma once

#include "Xml.h"

namespace lw::bake {

// Reads `file` and returns its root with nothing left to expand. Includes are relative to `resources`;
// `prelude`, if given, is included before all else.
Element expandTemplate(const fs::path& file, const fs::path& resources, const fs::path& prelude = {});

}  // namespace lw::bake
