#include "render/Texture.h"

#include <SDL_image.h>

#include <fstream>

#include "core/Parse.h"
#include "host/Services.h"
#include "render/Renderer.h"
#include "services/Package.h"

namespace lw {
namespace {

struct PictureHeader {
    Size pixelSize;
    float density = 1;
};

std::uint32_t readBigEndian(std::istream& file, int bytes) {
    std::uint32_t number = 0;
    while (bytes-- > 0) number = number << 8 | static_cast<std::uint8_t>(file.get());
    if (!file) throw ParseError("the picture is cut short");
    return number;
}

constexpr std::uint32_t chunkName(std::string_view name) {
    return name[0] << 24 | name[1] << 16 | name[2] << 8 | name[3];
}

PictureHeader readPngHeader(std::istream& file) {
    constexpr int kSignatureBytes = 8;
    constexpr int kChecksumBytes = 4;
    constexpr float kPointsPerMetre = 2835;

    PictureHeader header;
    for (std::streamoff next = kSignatureBytes;;) {
        file.seekg(next);
        const std::uint32_t length = readBigEndian(file, 4);
        const std::uint32_t name = readBigEndian(file, 4);
        next = file.tellg() + std::streamoff{length} + std::streamoff{kChecksumBytes};
        if (name == chunkName("IDAT")) return header;
        if (name == chunkName("IHDR")) {
            header.pixelSize.width = static_cast<float>(readBigEndian(file, 4));
            header.pixelSize.height = static_cast<float>(readBigEndian(file, 4));
        } else if (name == chunkName("pHYs")) {
            header.density = static_cast<float>(readBigEndian(file, 4)) / kPointsPerMetre;
        }
    }
}

PictureHeader readJpegHeader(std::istream& file) {
    constexpr std::uint32_t kBaselineFrame = 0xFFC0;
    constexpr std::uint32_t kProgressiveFrame = 0xFFC2;
    for (;;) {
        const std::uint32_t marker = readBigEndian(file, 2);
        const std::uint32_t length = readBigEndian(file, 2);  // counts its own two bytes
        if (marker >= kBaselineFrame && marker <= kProgressiveFrame) break;
        file.ignore(std::max(length, 2U) - 2);
    }
    file.ignore(1);  // bits per sample
    const auto height = static_cast<float>(readBigEndian(file, 2));
    const auto width = static_cast<float>(readBigEndian(file, 2));
    return {{width, height}};
}

PictureHeader readHeader(const std::string& path) {
    constexpr std::uint32_t kPngStart = 0x8950;
    constexpr std::uint32_t kJpegStart = 0xFFD8;
    std::ifstream file(path, std::ios::binary);
    const std::uint32_t start = readBigEndian(file, 2);
    if (start != kPngStart && start != kJpegStart) throw ParseError("neither PNG nor JPEG");
    const PictureHeader header = start == kPngStart ? readPngHeader(file) : readJpegHeader(file);
    if (header.pixelSize.width < 1 || header.pixelSize.height < 1 || header.density <= 0) {
        throw ParseError("the picture has no size");
    }
    return header;
}

Texture* openTexture(const std::string& file, const std::string& path) {
    try {
        const PictureHeader header = readHeader(path);
        return make<Texture>(header.pixelSize, header.density, [file, path] {
            SDL_Surface* surface = IMG_Load(path.c_str());
            if (!surface) package().reportMalformed(file, IMG_GetError());
            return surface;
        });
    } catch (const ParseError& error) {
        package().reportMalformed(file, error.what());
        return nullptr;
    }
}

}  // namespace

Texture* TextureCache::load(const std::string& file) {
    const std::string& path = package().locate(file);
    if (path.empty()) return nullptr;
    WeakPtr<Texture>& known = mKnown[path];
    if (!known) known = openTexture(file, path);
    if (!known) return nullptr;
    if (mRenderer) mRenderer->upload(*known);
    mOwned[path] = known.get();
    return known;
}

void TextureCache::removeUnusedTextures() {
    std::erase_if(mOwned, [](const auto& entry) { return !entry.second->isShared(); });
}

}  // namespace lw
