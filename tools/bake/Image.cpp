/*
 * Reads pictures with stb_image, changes pixels in memory, and writes JPEG through stb_image_write
 * and PNG by hand on top of zlib. Halving, bleeding and blending share one alpha-weighted sum and
 * differ in the alpha they give the result. The pixels lie row after row without padding, which
 * lets whole pictures be copied or handed to the libraries at once. Boxes and positions are not
 * checked, except that blend clips to the canvas.
 */
#include "Image.h"

#include <stb_image.h>
#include <stb_image_write.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "Error.h"

namespace lw::bake {
namespace {

constexpr int kChannels = sizeof(Pixel);
constexpr int kOpaque = 255;
constexpr int kJpegQuality = 93;
constexpr int kCompressionLevel = 3;      // twice as fast as zlib's default, for a tenth more bytes
constexpr double kPointsPerMetre = 2835;  // 72 to the inch

// Averages colours by their alpha, so that what is transparent adds no colour.
struct ColourSum {
    int r = 0, g = 0, b = 0, a = 0;

    void add(Pixel pixel) {
        r += pixel.r * pixel.a;
        g += pixel.g * pixel.a;
        b += pixel.b * pixel.a;
        a += pixel.a;
    }

    // The caller chooses the alpha, as the weights settle only the colour. Adding a / 2 rounds to
    // the nearest value, and a sum without any alpha gives transparent black.
    Pixel mean(int alpha) const {
        if (a == 0) return {};
        const auto channel = [this](int sum) { return static_cast<std::uint8_t>((sum + a / 2) / a); };
        return {channel(r), channel(g), channel(b), static_cast<std::uint8_t>(alpha)};
    }
};

std::string bigEndian(std::size_t number) {
    return {static_cast<char>(number >> 24), static_cast<char>(number >> 16), static_cast<char>(number >> 8),
            static_cast<char>(number)};
}

std::string pngChunk(const char* type, const std::string& data) {
    // The checksum covers the type and the data but not the length in front.
    const std::string body = type + data;
    return bigEndian(data.size()) + body +
           bigEndian(crc32_z(0, reinterpret_cast<const Bytef*>(body.data()), body.size()));
}

std::string deflated(const std::vector<Bytef>& bytes) {
    uLongf size = compressBound(bytes.size());
    std::string out(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, bytes.data(), bytes.size(),
                  kCompressionLevel) != Z_OK) {
        fail("cannot compress a picture");
    }
    // compress2 has replaced the upper bound in `size` with the length it really used.
    out.resize(size);
    return out;
}

}  // namespace

Image::Image(int width, int height, Pixel colour)
    : mWidth(width), mHeight(height), mPixels(static_cast<std::size_t>(width) * height, colour) {}

Image Image::decode(std::string_view bytes) {
    int width = 0, height = 0;
    // Asking for four channels gives RGBA whatever the file holds, which matches the layout of
    // Pixel.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                              &width, &height, nullptr, kChannels),
        stbi_image_free);
    if (!pixels) fail("not a PNG or JPEG picture");
    Image image(width, height);
    std::memcpy(image.row(0), pixels.get(), image.mPixels.size() * kChannels);
    return image;
}

Image Image::cropped(Box box) const {
    Image part(box.width, box.height);
    for (int y = 0; y < box.height; ++y) std::copy_n(row(box.y + y) + box.x, box.width, part.row(y));
    return part;
}

Image Image::halved(Box box) const {
    // An odd last column or row of the box is dropped.
    Image half(box.width / 2, box.height / 2);
    for (int y = 0; y < half.mHeight; ++y) {
        const Pixel* upper = row(box.y + 2 * y) + box.x;
        const Pixel* lower = upper + mWidth;
        for (Pixel *out = half.row(y), *end = out + half.mWidth; out != end; ++out, upper += 2, lower += 2) {
            // Takes the average of a 2 by 2 block. If one pixel has alpha 255 and the others 0,
            // the result has that pixel's colour and alpha (255 + 2) / 4 = 64.
            ColourSum sum;
            sum.add(upper[0]);
            sum.add(upper[1]);
            sum.add(lower[0]);
            sum.add(lower[1]);
            *out = sum.mean((sum.a + 2) / 4);
        }
    }
    return half;
}

void Image::bleed() {
    for (int y = 0; y < mHeight; ++y) {
        Pixel* here = row(y);
        // At the top and bottom edges the row itself stands in for the missing neighbour.
        const Pixel* rows[] = {row(std::max(y - 1, 0)), here, row(std::min(y + 1, mHeight - 1))};
        for (int x = 0; x < mWidth; ++x) {
            if (here[x].a != 0) continue;
            ColourSum sum;
            for (const Pixel* near : rows) {
                for (int i = std::max(x - 1, 0); i <= std::min(x + 1, mWidth - 1); ++i) sum.add(near[i]);
            }
            // The alpha stays 0, so a filled pixel has no weight in later sums. That makes it
            // possible to work in place, and colour spreads by just one pixel.
            here[x] = sum.mean(0);
        }
    }
}

void Image::place(const Image& image, int x, int y, int rim) {
    // Clamping the line repeats the first and last rows, so the corners of the rim are filled too.
    // A 4 by 3 image at (5, 5) with a rim of 1 covers x 4 to 9 and y 4 to 8.
    for (int line = -rim; line < image.mHeight + rim; ++line) {
        const Pixel* from = image.row(std::clamp(line, 0, image.mHeight - 1));
        Pixel* to = std::fill_n(row(y + line) + x - rim, rim, from[0]);
        to = std::copy_n(from, image.mWidth, to);
        std::fill_n(to, rim, from[image.mWidth - 1]);
    }
}

void Image::blend(const Image& image, int x, int y) {
    // Starts and ends where both pictures overlap, so x and y may be negative or reach past the
    // edge.
    for (int line = std::max(0, -y); line < std::min(image.mHeight, mHeight - y); ++line) {
        for (int column = std::max(0, -x); column < std::min(image.mWidth, mWidth - x); ++column) {
            const Pixel over = image.row(line)[column];
            Pixel& under = row(y + line)[x + column];
            ColourSum sum;
            sum.add(over);
            // The two weights add up to 255. White with alpha 51 over black gives 51.
            sum.add({under.r, under.g, under.b, static_cast<std::uint8_t>(kOpaque - over.a)});
            under = sum.mean(kOpaque);
        }
    }
}

std::string Image::png(double density) const {
    constexpr Bytef kDifferenceFromLeft = 1;
    const int stride = mWidth * kChannels;
    // Each line has one more byte in front, for its filter type.
    std::vector<Bytef> lines(static_cast<std::size_t>(stride + 1) * mHeight);
    Bytef* out = lines.data();
    for (int y = 0; y < mHeight; ++y) {
        const auto* in = reinterpret_cast<const Bytef*>(row(y));
        *out++ = kDifferenceFromLeft;
        out = std::copy_n(in, kChannels, out);
        // The difference wraps modulo 256, as PNG expects: 10 after 250 is stored as 16. The first
        // pixel has no left neighbour and is stored as it is.
        for (int i = kChannels; i < stride; ++i) *out++ = in[i] - in[i - kChannels];
    }

    // Built from a list because a string literal would end at the first zero.
    const std::string eightBitRgba{8, 6, 0, 0, 0};
    std::string file =
        "\x89PNG\r\n\x1a\n" + pngChunk("IHDR", bigEndian(mWidth) + bigEndian(mHeight) + eightBitRgba);
    if (density != 1) {
        // Density 2 gives 5670. The final byte of the chunk says that the unit is the metre.
        const std::string pixelsPerMetre = bigEndian(std::lround(kPointsPerMetre * density));
        file += pngChunk("pHYs", pixelsPerMetre + pixelsPerMetre + '\1');
    }
    return file + pngChunk("IDAT", deflated(lines)) + pngChunk("IEND", "");
}

std::string Image::jpeg() const {
    std::string file;
    // The encoder hands over its output in pieces, which are joined here.
    const auto append = [](void* target, void* bytes, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(bytes), size);
    };
    if (!stbi_write_jpg_to_func(append, &file, mWidth, mHeight, kChannels, row(0), kJpegQuality)) {
        fail("cannot encode a JPEG picture");
    }
    return file;
}

}  // namespace lw::bake
