/*
 * Loads PNG and JPEG pictures in two stages. The header is read on the caller's thread and gives
 * size and density; the pixels come through a future that runs at once on a thread of its own, or
 * when they are first asked for. Errors split the same way: openTexture reports a bad header and
 * returns null, while bad pixels travel through the future to takePixels. In the cache mKnown
 * finds a texture that is still alive, mOwned keeps it alive, and mAwaitingUpload queues those
 * decoded ahead for uploadSome.
 */
#include "render/Texture.h"

#include <SDL_image.h>

#include <cmath>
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

// The bytes 0x01 0x02 give 0x0102, or 258. Reading past the end puts junk in the number but also
// fails the stream, so one check after the loop is enough.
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
        // Worked out before the data is read, so it holds however much of the chunk the branches
        // below use. IHDR at 8 has its 13 bytes of data at 16, and 16 + 13 + 4 puts the next chunk
        // at 33.
        next = file.tellg() + std::streamoff{length} + std::streamoff{kChecksumBytes};
        if (name == chunkName("IDAT")) return header;
        if (name == chunkName("IHDR")) {
            header.pixelSize.width = static_cast<float>(readBigEndian(file, 4));
            header.pixelSize.height = static_cast<float>(readBigEndian(file, 4));
        } else if (name == chunkName("pHYs")) {
            // The file holds whole pixels to the metre, which a density of 1.5 does not come to.
            const float density = static_cast<float>(readBigEndian(file, 4)) / kPointsPerMetre;
            // A density of 1.5 would be 4252.5 to the metre. Stored as 4253 it reads back as
            // 1.50018, and rounding to hundredths restores 1.5.
            header.density = std::round(density * 100) / 100;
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
        // A length of 16 leaves 14 bytes to skip. The lower bound keeps a length of 0 or 1 from
        // wrapping round to a huge unsigned count.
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

/// Touches no service, so it may run on any thread.
Surface decode(const std::string& path) {
    Surface surface(IMG_Load(path.c_str()));
    // A renderer takes four bytes to the pixel, and would convert a JPEG picture's three in the middle of a
    // frame.
    if (surface && surface->format->format == SDL_PIXELFORMAT_RGB24)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_XBGR8888, 0));
    if (!surface) throw ParseError(SDL_GetError());
    return surface;
}

/// SDL keeps an error text for each thread, and frees it by itself only for the threads that it has made.
Surface decodeOnOwnThread(const std::string& path) {
    struct ThreadEnd {
        ~ThreadEnd() { SDL_TLSCleanup(); }
    } const threadEnd;
    return decode(path);
}

Texture* openTexture(const std::string& file, const std::string& path, std::launch when) {
    try {
        const PictureHeader header = readHeader(path);
        const auto work = when == std::launch::async ? decodeOnOwnThread : decode;
        return make<Texture>(file, header.pixelSize, header.density, std::async(when, work, path));
    } catch (const ParseError& error) {
        package().reportMalformed(file, error.what());
        return nullptr;
    }
}

}  // namespace

void SurfaceDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

bool Texture::isBeingDecoded() const {
    // A deferred decode answers deferred, not timeout, so it does not count as being decoded
    // although its work is still to be done by get.
    return mPixels.valid() && mPixels.wait_for(std::chrono::seconds(0)) == std::future_status::timeout;
}

Surface Texture::takePixels() {
    try {
        // get empties the future even when it throws, so a broken picture is reported once and
        // later calls return null.
        return mPixels.valid() ? mPixels.get() : nullptr;
    } catch (const ParseError& error) {
        package().reportMalformed(mName, error.what());
        return nullptr;
    }
}

Texture* TextureCache::load(const std::string& file) {
    const std::string& path = package().locate(file);
    if (path.empty()) return nullptr;
    // Empty for a path not seen before and for a texture that has since been destroyed. A failed
    // load leaves it empty, so the next call tries the file again.
    WeakPtr<Texture>& known = mKnown[path];
    if (!known) {
        known = openTexture(file, path, mDecodesAhead ? std::launch::async : std::launch::deferred);
        if (!known) return nullptr;
        if (mDecodesAhead) mAwaitingUpload.push_back(known);
    }
    mOwned[path] = known.get();
    return known;
}

void TextureCache::decodeAhead() {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);  // or the first threads would race to do it
    mDecodesAhead = true;
}

void TextureCache::uploadSome(Renderer& renderer) {
    constexpr float kPixelsAtOnce = 1e6f;
    // The limit is tested before each upload, so the last one may overshoot: three pictures of 600
    // by 600 make 1.08 million pixels. Returning below skips the pop, and the front picture is
    // tried again on the next call.
    for (float pixels = 0; pixels < kPixelsAtOnce && !mAwaitingUpload.empty(); mAwaitingUpload.pop_front()) {
        Texture* texture = mAwaitingUpload.front();
        if (!texture) continue;
        if (texture->isBeingDecoded()) return;
        renderer.upload(*texture);
        pixels += texture->pixelSize().width * texture->pixelSize().height;
    }
}

void TextureCache::removeUnusedTextures() {
    std::erase_if(mOwned, [](const auto& entry) { return !entry.second->isShared(); });
}

}  // namespace lw
