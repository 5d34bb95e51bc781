#include "host/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cassert>
#include <charconv>
#include <stdexcept>

#include "core/Log.h"

#ifdef __SANITIZE_ADDRESS__
// The graphics driver keeps memory in its globals. Once it is unloaded, the leak checker takes that for lost.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
#endif

namespace lw {
namespace {

constexpr float kSquattestShape = 1.5f;  // height over width
constexpr float kTallestShape = 20.0f / 9;
constexpr int kNarrowest = 160;
constexpr int kWidest = 4096;

Size sizeForDesktop() {
    constexpr float kShareOfDesktop = 0.9f;  // leaves room for the title bar
    constexpr Size kFallback{640, 960};
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kFallback;
    const float room = std::min(desktop.h * kShareOfDesktop / kSquattestShape, static_cast<float>(desktop.w));
    const float width = 2 * std::floor(std::max<float>(room, kNarrowest) / 2);  // even, for a whole height
    return {width, width * kSquattestShape};
}

/// Without a display SDL falls back to a driver that shows nothing, and does not say so.
bool hasDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy";
}

[[noreturn]] void giveUp(const std::string& why) {
    SDL_Quit();
    throw std::runtime_error(why);
}

}  // namespace

Window::Window(Kind kind, std::string title, std::optional<Size> size)
    : mKind(kind), mTitle(std::move(title)) {
    if (!isOnDisplay()) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // nobody would read the quit event
    }
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        giveUp(formatted("there is no display to open a window on: %s", SDL_GetError()));
    if (isOnDisplay() && !hasDisplay()) giveUp("there is no display to open a window on");

    mSize = size ? *size : sizeForDesktop();
}

SDL_Window* Window::open() {
    assert(!mNative && "a window has one renderer");
    // Saying OpenGL now spares making the window a second time when the renderer asks for it.
    const Uint32 flags = isOnDisplay() ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    for (const Uint32 graphics : {Uint32{SDL_WINDOW_OPENGL}, Uint32{0}}) {
        mNative =
            SDL_CreateWindow(mTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             static_cast<int>(mSize.width), static_cast<int>(mSize.height), flags | graphics);
        if (mNative) return mNative;
    }
    throw std::runtime_error(formatted("cannot open a window: %s", SDL_GetError()));
}

Window::~Window() {
    if (mNative) SDL_DestroyWindow(mNative);
    SDL_Quit();
}

Size parseWindowSize(std::string_view text) {
    int width = 0;
    int height = 0;
    const char* cross = std::from_chars(text.begin(), text.end(), width).ptr;
    const bool read = cross != text.end() && *cross == 'x' &&
                      std::from_chars(cross + 1, text.end(), height).ptr == text.end();
    const Size size{static_cast<float>(width), static_cast<float>(height)};
    if (!read || width < kNarrowest || width > kWidest ||
        size.height < std::floor(size.width * kSquattestShape) ||
        size.height > std::ceil(size.width * kTallestShape)) {
        throw std::runtime_error(
            formatted("\"%s\" is not a size WxH with a shape from 2:3 to 9:20, such as 640x960", text));
    }
    return size;
}

}  // namespace lw
