// The game drawing a frame, against a bare SDL loop that is handed the very same vertices and textures.
#include <SDL.h>

#include <vector>

#include "Benchmarks.h"
#include "Figures.h"
#include "Player.h"
#include "core/Log.h"
#include "render/Renderer.h"

// The linker sends the engine's calls of SDL_RenderGeometry to __wrap_..., and gives SDL's own this name.
extern "C" decltype(SDL_RenderGeometry) __real_SDL_RenderGeometry;  // NOLINT(*-reserved-identifier)

namespace lw::bench {
namespace {

// Holds its own copies of the vertices and indices, since the caller's arrays need not outlive the
// call. The texture is only pointed to, so a frame can be replayed only while its textures exist.
struct DrawCall {
    SDL_Renderer* renderer;
    SDL_Texture* texture;
    SDL_BlendMode blend;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

using Frame = std::vector<DrawCall>;

// Set only while `record` draws; the wrapper at the end appends each call to it.
Frame* gRecording = nullptr;

Frame record(playtest::Player& player) {
    Frame frame;
    gRecording = &frame;
    player.draw();
    // Has to be null again before the frame is returned, or later draws would go on appending
    // through it.
    gRecording = nullptr;
    return frame;
}

void drawBare(const Frame& frame) {
    SDL_RenderClear(frame.front().renderer);
    for (const auto& [renderer, texture, blend, vertices, indices] : frame) {
        // The blend mode belongs to the texture, so a later call may have changed it since this
        // one was recorded.
        if (texture) SDL_SetTextureBlendMode(texture, blend);
        __real_SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()),
                                  indices.data(), static_cast<int>(indices.size()));
    }
}

/// Reading pixels waits until the driver has really drawn them all.
std::vector<Uint32> readPixels(SDL_Renderer* renderer, SDL_Rect area) {
    std::vector<Uint32> pixels(static_cast<std::size_t>(area.w) * area.h);
    // The pitch is in bytes: an area 640 pixels wide has rows of 2560.
    SDL_RenderReadPixels(renderer, &area, SDL_PIXELFORMAT_RGB888, pixels.data(),
                         area.w * static_cast<int>(sizeof(Uint32)));
    return pixels;
}

/// Milliseconds: until SDL has the quads, and in all threads until they are drawn.
struct Times {
    std::vector<double> handedOver;
    std::vector<double> drawn;

    template <class Draw>
    void take(SDL_Renderer* renderer, Draw draw) {
        const auto drawAndWait = [&] {
            handedOver.push_back(millisecondsOf(draw));
            // One pixel is enough to make the driver finish, and costs little to copy. The wait
            // counts in the outer time but not in the inner one.
            readPixels(renderer, {0, 0, 1, 1});
        };
        drawn.push_back(millisecondsOf(drawAndWait, CLOCK_PROCESS_CPUTIME_ID));
    }
};

}  // namespace

void measureDrawing(playtest::Player& player) {
    constexpr int kRounds = 50;
    const Frame frame = record(player);
    // Throws std::out_of_range if nothing was drawn, so `drawBare` can rely on a first call.
    SDL_Renderer* renderer = frame.at(0).renderer;
    SDL_Rect window;
    SDL_RenderGetViewport(renderer, &window);
    // Has to be read before `drawBare` paints over it.
    const std::vector<Uint32> picture = readPixels(renderer, window);
    drawBare(frame);
    if (readPixels(renderer, window) != picture)
        throw playtest::Failure("the bare loop draws another picture");

    Times game;
    Times bare;
    // Taking turns lets a slow spell of the machine fall on both sides, and the medians then drop
    // single outliers.
    for (int round = 0; round < kRounds; ++round) {
        game.take(renderer, [&] { player.draw(); });
        bare.take(renderer, [&] { drawBare(frame); });
    }
    printAtMost("drawing, against bare SDL with the same quads", median(game.drawn) / median(bare.drawn), 1.5,
                "x");
    printDetail(
        formatted("%d quads: %.2f ms against %.2f ms in all threads; %.3f against %.3f before the driver",
                  player.draw().statistics().quads, median(game.drawn), median(bare.drawn),
                  median(game.handedOver), median(bare.handedOver)));
    printAtMost("draw calls", static_cast<double>(frame.size()), 40, "");
}

}  // namespace lw::bench

// NOLINTNEXTLINE(*-reserved-identifier)
extern "C" int __wrap_SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture,
                                         const SDL_Vertex* vertices, int vertexCount, const int* indices,
                                         int indexCount) {
    if (lw::bench::gRecording) {
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        if (texture) SDL_GetTextureBlendMode(texture, &blend);
        lw::bench::gRecording->push_back(
            {renderer, texture, blend, {vertices, vertices + vertexCount}, {indices, indices + indexCount}});
    }
    // Every call still reaches SDL, so recording does not change the picture.
    return __real_SDL_RenderGeometry(renderer, texture, vertices, vertexCount, indices, indexCount);
}
