// Texture: a picture that the renderer can draw. It knows its size at once but is decoded only when a
// renderer wants it, so a game that is never drawn decodes nothing.
// TextureCache: the textures of the package's files. Whatever shows a texture owns it too, and so keeps
// its picture when the cache is emptied.
#pragma once

#include <functional>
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

class Texture : public Ref {
public:
    /// `decode` hands over a new surface of that size, or null.
    Texture(Size pixelSize, float density, std::function<SDL_Surface*()> decode)
        : mPixelSize(pixelSize), mDensity(density), mDecode(std::move(decode)) {}

    Size pixelSize() const { return mPixelSize; }
    /// Pixels to the design point.
    float density() const { return mDensity; }

private:
    friend class Renderer;

    Size mPixelSize;
    float mDensity;
    std::function<SDL_Surface*()> mDecode;  // empty once it has been called
    std::shared_ptr<SDL_Texture> mUploaded;
};

class TextureCache {
public:
    /// Null if the file is missing or is not a PNG or JPEG picture.
    Texture* load(const std::string& file);

    void removeUnusedTextures();
    void removeAllTextures() { mOwned.clear(); }

    /// From now on textures are decoded as they are loaded, not in the frame that first shows them.
    void uploadTo(Renderer* renderer) { mRenderer = renderer; }

private:
    // By path. A texture that has left the cache but is still shown is found again, not loaded twice.
    std::map<std::string, RefPtr<Texture>> mOwned;
    std::map<std::string, WeakPtr<Texture>> mKnown;
    Renderer* mRenderer = nullptr;
};

}  // namespace lw
