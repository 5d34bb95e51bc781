// Lays pictures out in rows with their names, for people to judge them.
#pragma once

#include <string>
#include <vector>

#include "Drawing.h"

namespace lw::bake {

constexpr const char* kPlainBackground = "#3d4f5c";

struct Exhibit {
    std::string name;
    Image image;
    double density = 1;
};

// A plain colour, '#RRGGBB', or a picture file.
Image readBackground(const std::string& colourOrFile);

// The background is tiled. `zoom` is in pixels to the point.
Image gallery(const std::vector<Exhibit>& exhibits, const Image& background, double zoom = 1);

// All pictures of a drawing, as the game would get them.
std::vector<Exhibit> exhibitsOf(const fs::path& drawing, const fs::path& resources, const Cache& cache);

}  // namespace lw::bake
