/*
 * Collects quads as vertices in design coordinates and sends them to SDL in runs. beginFrame sets
 * the design size and clears the target; draw and fill then queue quads through addQuad, which
 * flushes when the texture or blend changes. Whatever is still queued reaches the target only with
 * endFrame, so present and savePng must follow it.
 */
#include "render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>

#include "core/Log.h"
#include "host/Window.h"

namespace lw {
namespace {

constexpr int kVerticesPerQuad = 4;
// Two triangles from corners in the order top left, top right, bottom left, bottom right, in which
// addQuad adds them.
constexpr int kQuadIndices[] = {0, 1, 2, 2, 1, 3};

int rounded(float value) {
    return static_cast<int>(std::lround(value));
}

}  // namespace

Renderer::Renderer(Window& window) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Renderer* native =
        SDL_CreateRenderer(window.open(), -1, window.isOnDisplay() ? SDL_RENDERER_PRESENTVSYNC : 0);
    if (!native) throw std::runtime_error(formatted("cannot draw: %s", SDL_GetError()));
    // Shared, so that the deleter of a texture can tell through a weak pointer whether the
    // renderer still exists.
    mNative.reset(native, SDL_DestroyRenderer);
    // SDL uses this mode for geometry without a texture, so fill needs it for translucent colours.
    SDL_SetRenderDrawBlendMode(native, SDL_BLENDMODE_BLEND);
}

void Renderer::upload(Texture& texture) {
    const Surface surface = texture.takePixels();
    if (!surface) return;
    SDL_Texture* uploaded = SDL_CreateTextureFromSurface(mNative.get(), surface.get());
    if (!uploaded) return logLine("cannot make a texture: %s", SDL_GetError());
    // A renderer takes its textures with it when it goes first.
    texture.mUploaded.reset(uploaded, [renderer = std::weak_ptr(mNative)](SDL_Texture* native) {
        if (!renderer.expired()) SDL_DestroyTexture(native);
    });
}

void Renderer::beginFrame(Size designSize) {
    if (std::exchange(mDesignSize, designSize) != designSize) {
        SDL_RenderSetLogicalSize(mNative.get(), rounded(designSize.width), rounded(designSize.height));
    }
    mStatistics = {};
    SDL_SetRenderDrawColor(mNative.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(mNative.get());
}

void Renderer::draw(Texture& texture, Rect pixels, Rect place, const DrawState& state, Color color,
                    Blend blend) {
    // Checked before the upload, so a texture is not uploaded until one of its quads comes into
    // view.
    if (!state.toWorld.apply(place).intersects(Rect::of(mDesignSize))) return;
    if (!texture.mUploaded) upload(texture);
    if (!texture.mUploaded) return;
    const auto [width, height] = texture.pixelSize();
    // SDL wants texture coordinates from 0 to 1: pixel 32 of 128 becomes 0.25.
    const Rect uv{pixels.x / width, pixels.y / height, pixels.width / width, pixels.height / height};
    addQuad(texture.mUploaded.get(), blend, uv, place, state, color);
}

void Renderer::fill(Rect place, const DrawState& state, Color color) {
    addQuad(nullptr, Blend::Normal, {}, place, state, color);
}

void Renderer::outline(Rect box, Color color) {
    constexpr float kThickness = 1;
    fill({box.x, box.y, box.width, kThickness}, {}, color);
    fill({box.x, box.top() - kThickness, box.width, kThickness}, {}, color);
    fill({box.x, box.y, kThickness, box.height}, {}, color);
    fill({box.right() - kThickness, box.y, kThickness, box.height}, {}, color);
}

void Renderer::addQuad(SDL_Texture* texture, Blend blend, Rect uv, Rect place, const DrawState& state,
                       Color color) {
    // The queued quads belong to the old texture and blend, so they must go out before the two
    // change. Only the raw pointer is kept, so a texture has to live until its run is flushed.
    if (texture != mRunTexture || blend != mRunBlend) flush();
    mRunTexture = texture;
    mRunBlend = blend;

    const Color shade = mix(kBlack, color, state.brightness);
    const auto alpha = static_cast<std::uint8_t>(std::clamp(state.opacity, 0.0f, 1.0f) * SDL_ALPHA_OPAQUE);
    const auto addCorner = [&](Point corner, Point inTexture) {
        const Point world = state.toWorld.apply(corner);
        // World y counts up from the bottom and SDL's down from the top: in a design 320 high, 300
        // becomes 20.
        mVertices.push_back({{world.x, mDesignSize.height - world.y}, shade, alpha, inTexture});
    };
    // Rows of a texture run downwards, so its smaller v is at the top.
    addCorner({place.x, place.top()}, {uv.x, uv.y});
    addCorner({place.right(), place.top()}, {uv.right(), uv.y});
    addCorner({place.x, place.y}, {uv.x, uv.top()});
    addCorner({place.right(), place.y}, {uv.right(), uv.top()});
}

void Renderer::flush() {
    if (mVertices.empty()) return;
    const int quads = static_cast<int>(mVertices.size()) / kVerticesPerQuad;
    // The indices follow the same pattern in each run, so the list is kept and only grows. With 6
    // present, quad 1 adds 4, 5, 6, 6, 5, 7.
    for (int quad = static_cast<int>(mIndices.size() / std::size(kQuadIndices)); quad < quads; ++quad) {
        for (const int index : kQuadIndices) mIndices.push_back(quad * kVerticesPerQuad + index);
    }
    if (mRunTexture) {
        SDL_SetTextureBlendMode(mRunTexture,
                                mRunBlend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    }
    // The cast below reads these vertices as SDL's own, so the two layouts must agree.
    static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) &&
                  offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));
    SDL_RenderGeometry(mNative.get(), mRunTexture, reinterpret_cast<const SDL_Vertex*>(mVertices.data()),
                       quads * kVerticesPerQuad, mIndices.data(),
                       quads * static_cast<int>(std::size(kQuadIndices)));
    ++mStatistics.drawCalls;
    mStatistics.quads += quads;
    mVertices.clear();
}

void Renderer::beginClip(Rect box) {
    // Quads queued earlier must be drawn before the clip can cut them.
    flush();
    const SDL_Rect clip{rounded(box.x), rounded(mDesignSize.height - box.top()), rounded(box.width),
                        rounded(box.height)};
    SDL_RenderSetClipRect(mNative.get(), &clip);
}

void Renderer::endClip() {
    // Draws the clipped quads while the clip still holds.
    flush();
    SDL_RenderSetClipRect(mNative.get(), nullptr);
}

void Renderer::present() {
    SDL_RenderPresent(mNative.get());
}

// Reads the target back, whose contents SDL leaves undefined after presenting, so call it before
// present. Without a surface the chain stops at false and touches no pixels.
bool Renderer::savePng(const std::string& path) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(mNative.get(), &width, &height);
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24));
    return surface &&
           SDL_RenderReadPixels(mNative.get(), nullptr, SDL_PIXELFORMAT_RGB24, surface->pixels,
                                surface->pitch) == 0 &&
           IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace lw
