// Puts pictures into the package: many on one sheet, or each as a file of its own.
#pragma once

#include <string>
#include <vector>

#include "Drawing.h"

namespace lw::bake {

struct Packing {
    int width = 0;
    int height = 0;
    std::vector<Box> boxes;
};

// Finds places for boxes of these sizes on as small a texture as it can, each with a free rim around it.
Packing pack(const std::vector<Box>& boxes, int rim);

// `stem`.png and `stem`.plist.
Plan planSheet(const std::string& stem, const Location& source, const std::vector<Picture>& pictures);

struct Frame {
    std::string name;
    Box box;
    double density = 1;
};

// Reads a baked sheet's property list back.
std::vector<Frame> readFrames(const fs::path& plist);

Output planLoosePicture(const fs::path& directory, const Picture& picture);

}  // namespace lw::bake
