// Turns a drawing, an SVG file with <picture> elements, into pictures that are ready to be rendered.
#pragma once

#include <string>
#include <vector>

#include "Image.h"
#include "Package.h"
#include "Xml.h"

namespace lw::bake {

// The longest side of a texture, in pixels.
constexpr int kLargestSide = 4096;

struct Picture {
    std::string name;
    int width = 0;  // in pixels
    int height = 0;
    double density = 1;  // pixels to the point
    Ingredient png;
};

// Expands a file with the palette included.
Element expandWithPalette(const fs::path& file, const fs::path& resources);

// Checks an expanded drawing and returns its pictures.
std::vector<Picture> picturesOf(const Element& drawing);

// Renders a whole SVG document.
Image renderSvg(const std::string& svg);

}  // namespace lw::bake
