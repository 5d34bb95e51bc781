// Checks the XML documents that the game reads, so that a wrong name stops the build and never reaches a
// player.
#pragma once

#include "Package.h"
#include "Xml.h"

namespace lw::bake {

// Both take an expanded document, and look what it names up in `plan`.
void checkLayout(const Element& layout, const Plan& plan);
void checkParticles(const Element& plist, const Plan& plan);

}  // namespace lw::bake
