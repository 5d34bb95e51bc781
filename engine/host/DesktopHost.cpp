#include "host/DesktopHost.h"

#include <SDL.h>

#include <random>
#include <stdexcept>
#include <thread>

#include "audio/Audio.h"
#include "host/Engine.h"
#include "host/FramePacer.h"
#include "host/Heap.h"
#include "host/Services.h"
#include "host/Window.h"
#include "input/Input.h"
#include "render/Renderer.h"
#include "scene/Director.h"
#include "services/Package.h"
#include "services/Settings.h"

namespace lw {
namespace {

/// The renderer has already scaled mouse positions to the design size; they count from the top.
Point toWorld(int x, int y) {
    return {static_cast<float>(x), director().winSize().height - static_cast<float>(y)};
}

void handleKey(const SDL_KeyboardEvent& event) {
    if (event.repeat) return;
    switch (event.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return input().pressKey(Key::Back);
        case SDLK_MENU:
        case SDLK_APPLICATION: return input().pressKey(Key::Menu);
        default: return;
    }
}

void handleWindow(const SDL_WindowEvent& event, Engine& engine) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_FOCUS_LOST: return engine.enterBackground();
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_FOCUS_GAINED: return engine.enterForeground();
        default: return;
    }
}

// SDL reports the first finger on a touch screen as the left mouse button.
void handle(const SDL_Event& event, Engine& engine) {
    switch (event.type) {
        case SDL_QUIT: return director().end();
        case SDL_KEYDOWN: return handleKey(event.key);
        case SDL_WINDOWEVENT: return handleWindow(event.window, engine);
        case SDL_MOUSEMOTION: return input().touchMove(toWorld(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                input().touchDown(toWorld(event.button.x, event.button.y));
            return;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                input().touchUp(toWorld(event.button.x, event.button.y));
            return;
        default: return;
    }
}

void show(Engine& engine, Renderer& renderer) {
    engine.draw(renderer);
    renderer.present();
}

/// Sleeps until something happens, and redraws the still picture in case that uncovered or resized it.
void waitInBackground(Engine& engine, Renderer& renderer) {
    SDL_Event event;
    if (!SDL_WaitEvent(&event)) return;
    handle(event, engine);
    if (event.type == SDL_WINDOWEVENT) show(engine, renderer);
}

void play(Engine& engine, Renderer& renderer) {
    constexpr int kFramesBetweenReturns = 30;
    FramePacer pacer(FramePacer::Clock::now());
    for (long frame = 1; director().isAnimating() && !director().hasEnded(); ++frame) {
        for (SDL_Event event; SDL_PollEvent(&event);) handle(event, engine);
        for (int steps = pacer.takeDueSteps(FramePacer::Clock::now()); steps > 0; --steps) engine.step();
        show(engine, renderer);
        textureCache().uploadSome(renderer);
        if (frame % kFramesBetweenReturns == 0) returnFreedMemory();
        std::this_thread::sleep_until(pacer.nextStep());
    }
}

}  // namespace

void runInWindow(Application& application, const HostOptions& options) {
    keepFreedMemory();
    const std::string packageRoot = Package::findRoot(options.name);
    Window window(Window::Kind::OnDisplay, options.title, options.windowSize);
    SDL_StopTextInput();  // or an input method would take the Escape key
    Engine engine({.packageRoot = packageRoot,
                   .settingsFile = Settings::defaultFile(options.name),
                   .frameSize = window.size(),
                   .seed = std::random_device()()});
    textureCache().decodeAhead();
    if (!engine.launch(application)) throw std::runtime_error("the game could not start");

    Renderer renderer(window);  // opening it takes a while, in which the first pictures are decoded
    show(engine, renderer);
    audio().openDevice();  // only now, so that the first frame does not wait for it
    while (!director().hasEnded()) {
        if (director().isAnimating()) {
            play(engine, renderer);
        } else {
            waitInBackground(engine, renderer);
        }
    }
}

}  // namespace lw
