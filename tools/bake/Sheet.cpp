/*
 * Packs pictures onto one texture with a property list of their places, or plans a picture as a
 * file by itself. planSheet needs just the sizes to pack, so the list is complete at planning
 * time, while the texture is assembled later from the rendered frames. Boxes, ingredients and list
 * entries belong together by their index in the given pictures, so that order must be kept
 * throughout. readFrames goes the other way, from a property list to frames.
 */
#include "Sheet.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <map>
#include <optional>

#include "Expression.h"

namespace lw::bake {
namespace {

// A frame's edge pixels are repeated this far, so that a stretched frame samples nothing of its neighbour.
constexpr int kFrameRim = 2;
constexpr int kWidthStep = 64;

std::optional<Packing> packWithin(int width, std::vector<Box> boxes, int rim) {
    std::vector<stbrp_rect> rects;
    rects.reserve(boxes.size());
    for (const Box& box : boxes) rects.push_back({.w = box.width + 2 * rim, .h = box.height + 2 * rim});
    // With a node for each pixel of width, stb_rect_pack need not round widths up to save nodes.
    std::vector<stbrp_node> nodes(width);
    stbrp_context context;
    stbrp_init_target(&context, width, kLargestSide, nodes.data(), width);
    if (!stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()))) return std::nullopt;

    Packing packing{.boxes = std::move(boxes)};
    // stb_rect_pack hands the rectangles back in the order given, so index i means the same box in
    // both lists. The rim is taken off again here: a rectangle at 0 with a rim of 2 puts its box
    // at 2.
    for (std::size_t i = 0; i < rects.size(); ++i) {
        packing.boxes[i].x = rects[i].x + rim;
        packing.boxes[i].y = rects[i].y + rim;
        // The size is what the rectangles reach, rims included, and may be less than the width on
        // offer.
        packing.width = std::max(packing.width, rects[i].x + rects[i].w);
        packing.height = std::max(packing.height, rects[i].y + rects[i].h);
    }
    return packing;
}

// The area, and a little against long strips.
int cost(const Packing& packing) {
    // For the same area, 256 x 256 costs 320 * 320 = 102400 and 128 x 512 costs 192 * 576 =
    // 110592, so the square wins.
    return (packing.width + kWidthStep) * (packing.height + kWidthStep);
}

std::string frameEntry(const Picture& picture, Box box) {
    return fmt::format(
        "<key>{}</key><dict><key>x</key><integer>{}</integer><key>y</key><integer>{}</integer>"
        "<key>width</key><integer>{}</integer><key>height</key><integer>{}</integer>"
        "<key>density</key><real>{}</real></dict>\n",
        escapeXml(picture.name), box.x, box.y, box.width, box.height, picture.density);
}

Packing packFrames(const std::vector<Picture>& pictures) {
    std::map<std::string, Location> seen;
    std::vector<Box> sizes;
    for (const Picture& picture : pictures) {
        // Names are keys in the property list, so two frames cannot share one.
        const auto [first, isNew] = seen.emplace(picture.name, picture.png.source);
        if (!isNew)
            fail(picture.png.source, "the frame {} is already drawn at {}", picture.name,
                 first->second.text());
        sizes.push_back({.width = picture.width, .height = picture.height});
    }
    return pack(sizes, kFrameRim);
}

}  // namespace

Packing pack(const std::vector<Box>& boxes, int rim) {
    std::optional<Packing> best;
    for (int width = kWidthStep; width <= kLargestSide; width += kWidthStep) {
        std::optional<Packing> packing = packWithin(width, boxes, rim);
        // A tie keeps the earlier, narrower packing.
        if (packing && (!best || cost(*packing) < cost(*best))) best = std::move(packing);
    }
    if (!best) fail("the pictures do not fit on {0} x {0} pixels", kLargestSide);
    return *best;
}

Plan planSheet(const std::string& stem, const Location& source, const std::vector<Picture>& pictures) {
    const Packing packing = blame(source, [&] { return packFrames(pictures); });
    Output texture{.path = stem + ".png", .source = source};
    // The packing is captured by value because the closure runs after this function has returned.
    texture.assemble = [packing](const std::vector<std::string>& frames) {
        Image sheet(packing.width, packing.height);
        for (std::size_t i = 0; i < frames.size(); ++i) {
            // The rim must be the one packFrames left free, or a frame's repeated edge would run
            // into its neighbour.
            sheet.place(Image::decode(frames[i]), packing.boxes[i].x, packing.boxes[i].y, kFrameRim);
        }
        return sheet.png();
    };

    std::string entries;
    std::vector<std::string> names;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const std::string entry = frameEntry(pictures[i], packing.boxes[i]);
        entries += entry;
        names.push_back(pictures[i].name);
        texture.ingredients.push_back(pictures[i].png);
        // The entry holds the frame's name, place and density, so a frame that merely moves on the
        // sheet changes the texture's key too. The chain starts from key 0.
        texture.key = digest(entry, texture.key + pictures[i].png.key);
    }
    Output index =
        outputOfBytes(stem + ".plist", source,
                      propertyList(fmt::format(
                          "<key>texture</key><string>{}</string>\n<key>frames</key>\n<dict>\n{}</dict>\n",
                          escapeXml(fs::path(texture.path).filename().string()), entries)));
    index.frames = std::move(names);
    return {std::move(texture), std::move(index)};
}

std::vector<Frame> readFrames(const fs::path& plist) {
    const Element root = readXml(plist);
    const std::vector<Element>& entries = root.children.at(0).entry("frames").children;
    std::vector<Frame> frames;
    // Keys and their dicts alternate, so entry i names the frame that i + 1 describes. Testing i +
    // 1 rather than subtracting from the size keeps an empty list from wrapping around.
    for (std::size_t i = 0; i + 1 < entries.size(); i += 2) {
        const auto number = [&](const char* key) {
            return Value(entries[i + 1].entry(key).content()).number();
        };
        const auto whole = [&](const char* key) { return static_cast<int>(number(key)); };
        frames.push_back({entries[i].content(),
                          {whole("x"), whole("y"), whole("width"), whole("height")},
                          number("density")});
    }
    return frames;
}

Output planLoosePicture(const fs::path& directory, const Picture& picture) {
    const Location& source = picture.png.source;
    if (picture.name.find('/') != std::string::npos)
        fail(source, "a file's directory is that of its drawing");
    Output output = outputOfIngredient(directory / picture.name, picture.png);
    if (picture.name.ends_with(".png")) return output;

    if (!picture.name.ends_with(".jpg")) fail(source, "{} must end in .png or .jpg", picture.name);
    if (picture.density != 1) fail(source, "a .jpg picture has density 1");
    // The ingredient stays a PNG in the cache, and the conversion happens when the output is
    // written. The output keeps the ingredient's key.
    output.assemble = [](const std::vector<std::string>& png) { return Image::decode(png.front()).jpeg(); };
    return output;
}

}  // namespace lw::bake
