// Draws quads into a window, with one call to the graphics library for each run of quads that share a
// texture and a blend. The design size is scaled to fit the window, with bars.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "render/Texture.h"
#include "scene/Node.h"

struct SDL_Renderer;

namespace lw {

class Window;

class Renderer {
public:
    struct Statistics {
        int drawCalls = 0;
        int quads = 0;
    };

    /// Throws std::runtime_error if the window cannot be drawn into.
    explicit Renderer(Window& window);

    void beginFrame(Size designSize);
    /// Draws `pixels` of the texture, counted from its top left, over `place` in the node's own space.
    void draw(Texture& texture, Rect pixels, Rect place, const DrawState& state, Color color,
              Blend blend = Blend::Normal);
    void fill(Rect place, const DrawState& state, Color color);
    /// A thin frame around a box in the world.
    void outline(Rect box, Color color);
    /// Hides what lies outside `box` in the world, until `endClip`. Clips do not nest.
    void beginClip(Rect box);
    void endClip();
    void endFrame() { flush(); }

    /// Shows the finished frame.
    void present();
    /// Writes the finished frame to a PNG file. False if that fails.
    bool savePng(const std::string& path);

    void upload(Texture& texture);
    /// Of the frame since `beginFrame`.
    Statistics statistics() const { return mStatistics; }

private:
    struct Vertex {
        Point position;
        Color color;
        std::uint8_t alpha;
        Point uv;
    };

    void addQuad(SDL_Texture* texture, Blend blend, Rect uv, Rect place, const DrawState& state, Color color);
    void flush();

    std::shared_ptr<SDL_Renderer> mNative;
    Size mDesignSize;
    std::vector<Vertex> mVertices;
    std::vector<int> mIndices;
    SDL_Texture* mRunTexture = nullptr;
    Blend mRunBlend = Blend::Normal;
    Statistics mStatistics;
};

}  // namespace lw
