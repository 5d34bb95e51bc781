// Texture: a picture that the renderer can draw. It knows its size at once; its pixels come later, from
// another thread or when a renderer first wants them, so a game that is never drawn decodes nothing.
// TextureCache: the textures of the package's files. Whatever shows a texture owns it too, and so keeps
// its picture when the cache is emptied.
#pragma once

#include <deque>
#include <future>
#include <map>
#include <memory>
#include <string>

#include "core/Geometry.h"
#include "core/Ref.h"

struct SDL_Surface;
struct SDL_Texture;

namespace lw {

class Renderer;

enum class Blend { Normal, Additive };

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

class Texture : public Ref {
public:
    /// `pixels` yields a surface of that size or null, or throws ParseError, which is reported under `name`.
    Texture(std::string name, Size pixelSize, float density, std::future<Surface> pixels)
        : mName(std::move(name)), mPixelSize(pixelSize), mDensity(density), mPixels(std::move(pixels)) {}

    Size pixelSize() const { return mPixelSize; }
    /// Pixels to the design point.
    float density() const { return mDensity; }

    /// Whether another thread is still at work on the pixels.
    bool isBeingDecoded() const;

private:
    friend class Renderer;

    /// Waits for them if need be. Null if they cannot be decoded, and from the second call on.
    Surface takePixels();

    std::string mName;
    Size mPixelSize;
    float mDensity;
    std::future<Surface> mPixels;
    std::shared_ptr<SDL_Texture> mUploaded;
};

class TextureCache {
public:
    /// Null if the file is missing or is not a PNG or JPEG picture.
    Texture* load(const std::string& file);

    void removeUnusedTextures();
    void removeAllTextures() { mOwned.clear(); }

    /// From now on each texture is decoded on a thread of its own from the moment it is loaded. A frame waits
    /// only for those that it shows.
    void decodeAhead();
    /// Hands the renderer a few milliseconds' worth of what has been decoded ahead and not shown yet.
    void uploadSome(Renderer& renderer);

private:
    // By path. A texture that has left the cache but is still shown is found again, not loaded twice.
    std::map<std::string, RefPtr<Texture>> mOwned;
    std::map<std::string, WeakPtr<Texture>> mKnown;
    bool mDecodesAhead = false;
    std::deque<WeakPtr<Texture>> mAwaitingUpload;
};

}  // namespace lw
