// Pixels in memory, 8-bit RGBA with straight alpha, and the files that they are read from and written to.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lw::bake {

struct Pixel {
    std::uint8_t r, g, b, a;
};

// In pixels, from the top left.
struct Box {
    int x = 0, y = 0, width = 0, height = 0;
};

class Image {
public:
    Image(int width, int height, Pixel colour = {});

    // Reads a PNG or JPEG file's bytes.
    static Image decode(std::string_view bytes);

    int width() const { return mWidth; }
    int height() const { return mHeight; }
    Pixel* row(int y) { return mPixels.data() + static_cast<std::ptrdiff_t>(y) * mWidth; }
    const Pixel* row(int y) const { return mPixels.data() + static_cast<std::ptrdiff_t>(y) * mWidth; }

    Image cropped(Box box) const;
    // The part within `box` at half the size.
    Image halved(Box box) const;

    // Gives transparent pixels the colour of their visible neighbours, so that filtering shows no dark
    // fringe.
    void bleed();
    // Copies `image` to (x, y) and repeats its edge pixels `rim` times outwards. All of that must fit.
    void place(const Image& image, int x, int y, int rim = 0);
    // Draws `image` over this opaque one.
    void blend(const Image& image, int x, int y);

    // `density`, in pixels to the point, is noted in the file.
    std::string png(double density = 1) const;
    std::string jpeg() const;

private:
    int mWidth;
    int mHeight;
    std::vector<Pixel> mPixels;
};

}  // namespace lw::bake
