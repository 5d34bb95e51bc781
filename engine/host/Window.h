// A window: on the display, or an invisible one that needs no display and serves for screenshots.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/Geometry.h"

struct SDL_Window;

namespace lw {

class Window {
public:
    enum class Kind { OnDisplay, Invisible };

    /// Without a `size` the window is 2:3 and fitted to the desktop. Throws std::runtime_error if there is
    /// no display for it.
    Window(Kind kind, std::string title, std::optional<Size> size);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// The size that was asked for; the desktop may grant another.
    Size size() const { return mSize; }
    bool isOnDisplay() const { return mKind == Kind::OnDisplay; }
    /// For the renderer: until then the window has only its size. This loads the graphics driver, which is
    /// most of the launch. Throws std::runtime_error if it fails.
    SDL_Window* open();

private:
    Kind mKind;
    std::string mTitle;
    Size mSize;
    SDL_Window* mNative = nullptr;
};

/// Reads "WxH". Throws std::runtime_error unless it is a phone's shape, from 2:3 to 9:20, of a sane size.
Size parseWindowSize(std::string_view text);

}  // namespace lw
