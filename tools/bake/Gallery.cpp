/*
 * Arranges pictures in rows on a tiled background, with a label and a faint frame for each. The
 * layout pass only records scaled pictures, their boxes and the label markup, because the canvas
 * can be made only once its final size is known. Then the background, the pictures and one SVG
 * with all labels are blended in that order. Exhibits are made by expanding a drawing and fetching
 * its pictures through the cache.
 */
#include "Gallery.h"

#include <stb_image_resize.h>

#include <algorithm>
#include <cmath>

namespace lw::bake {
namespace {

constexpr int kRowWidth = 1500;
constexpr int kGap = 10;
constexpr int kLabelSize = 11;
constexpr int kLetterWidth = 6;

Image scaled(const Image& image, double factor) {
    if (factor == 1) return image;
    // Keeps at least one pixel, however small the factor.
    const auto side = [&](int pixels) { return std::max(1, static_cast<int>(std::lround(pixels * factor))); };
    Image result(side(image.width()), side(image.height()));
    constexpr int kAlphaChannel = 3;
    // Naming the alpha channel makes the filter weight colours by it, so transparent pixels do not
    // tint the edges.
    stbir_resize_uint8_generic(&image.row(0)->r, image.width(), image.height(), 0, &result.row(0)->r,
                               result.width(), result.height(), 0, sizeof(Pixel), kAlphaChannel, 0,
                               STBIR_EDGE_CLAMP, STBIR_FILTER_DEFAULT, STBIR_COLORSPACE_LINEAR, nullptr);
    return result;
}

Image tiled(const Image& tile, int width, int height) {
    // Starts opaque, as blend requires. Tiles that stick out on the right or at the bottom are
    // clipped by blend.
    Image canvas(width, height, {0, 0, 0, 255});
    for (int y = 0; y < height; y += tile.height()) {
        for (int x = 0; x < width; x += tile.width()) canvas.blend(tile, x, y);
    }
    return canvas;
}

// A name under the picture in `box`, and a faint line around it.
std::string label(const std::string& name, Box box) {
    return fmt::format(
        R"(<rect x="{}" y="{}" width="{}" height="{}" fill="none" stroke="#fff" opacity=".14"/>)"
        R"(<text x="{}" y="{}" stroke="#000" stroke-width="2" paint-order="stroke">{}</text>)",
        box.x - 0.5, box.y - 0.5, box.width + 1, box.height + 1, box.x + box.width / 2,
        box.y + box.height + kLabelSize + 1, escapeXml(name));
}

}  // namespace

Image readBackground(const std::string& colourOrFile) {
    if (!colourOrFile.starts_with('#')) return Image::decode(readFile(colourOrFile));
    if (colourOrFile.size() != 7 ||
        colourOrFile.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
        fail("{} is not a colour of the form #RRGGBB", colourOrFile);
    }
    const auto channel = [&](int at) {
        // The check above leaves only hex digits, so stoi cannot throw here.
        return static_cast<std::uint8_t>(std::stoi(colourOrFile.substr(at, 2), nullptr, 16));
    };
    return {1, 1, {channel(1), channel(3), channel(5), 255}};
}

Image gallery(const std::vector<Exhibit>& exhibits, const Image& background, double zoom) {
    std::vector<std::pair<Image, Box>> hung;
    std::string labels;
    int x = kGap, y = kGap, width = kGap, height = kGap;
    for (const Exhibit& exhibit : exhibits) {
        // Brings pictures of different densities to the same scale: 200 pixels at density 2 become
        // 100 at zoom 1.
        Image image = scaled(exhibit.image, zoom / exhibit.density);
        const std::string name = exhibit.name.substr(0, exhibit.name.rfind('.'));
        // A cell is as wide as its picture or the estimated width of its label, whichever is
        // greater.
        const int cell = std::max(image.width(), kLetterWidth * static_cast<int>(name.size()));
        // The first picture of a row is placed however wide it is; otherwise a very wide one would
        // leave an empty row behind.
        if (x > kGap && x + cell > kRowWidth) {
            x = kGap;
            // The height so far already includes the lowest label and a gap. After a first row
            // with a picture 100 high, the next starts at 10 + 100 + 11 + 10 = 131.
            y = height;
        }
        const Box box{x + (cell - image.width()) / 2, y, image.width(), image.height()};
        labels += label(name, box);
        hung.emplace_back(std::move(image), box);
        x += cell + kGap;
        width = std::max(width, x);
        height = std::max(height, y + box.height + kLabelSize + kGap);
    }

    Image canvas = tiled(scaled(background, zoom), width, height);
    for (const auto& [image, box] : hung) canvas.blend(image, box.x, box.y);
    canvas.blend(renderSvg(fmt::format(
                     R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" fill="#fff" )"
                     R"(font-family="WenQuanYi Micro Hei" font-size="{}" text-anchor="middle">{}</svg>)",
                     width, height, kLabelSize, labels)),
                 0, 0);
    return canvas;
}

std::vector<Exhibit> exhibitsOf(const fs::path& drawing, const fs::path& resources, const Cache& cache) {
    const std::vector<Picture> pictures = picturesOf(expandWithPalette(drawing, resources));
    std::vector<const Ingredient*> ingredients;
    ingredients.reserve(pictures.size());
    // These pointers stay valid because `pictures` is not changed afterwards.
    for (const Picture& picture : pictures) ingredients.push_back(&picture.png);
    cache.stock(ingredients);

    std::vector<Exhibit> exhibits;
    exhibits.reserve(pictures.size());
    for (const Picture& picture : pictures) {
        exhibits.push_back({picture.name, Image::decode(cache.fetch(picture.png)), picture.density});
    }
    return exhibits;
}

}  // namespace lw::bake
