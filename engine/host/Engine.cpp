/*
 * Builds the services in one Parts object and publishes it through a file-level pointer, which the
 * free accessor functions read. A step runs the scheduler, then the fade, then the scene change,
 * and closes with endStep, which runs even when the director is not animating or has ended. launch
 * enters the first scene by the same changeScene and endStep pair, so a scene set during setup is
 * on stage before the first step.
 */
#include "host/Engine.h"

#include <cassert>

#include "audio/Audio.h"
#include "core/Step.h"
#include "host/Application.h"
#include "host/Services.h"
#include "input/Input.h"
#include "render/Renderer.h"
#include "render/SpriteFrame.h"
#include "scene/Director.h"
#include "scene/Scheduler.h"
#include "services/Analytics.h"
#include "services/Package.h"
#include "services/Random.h"
#include "services/Settings.h"
#include "ui/Fonts.h"

namespace lw {

struct Engine::Parts {
    explicit Parts(const EngineOptions& options)
        : package(options.packageRoot),
          settings(options.settingsFile),
          random(options.seed),
          fixedClock(options.fixedClock),
          director(options.frameSize) {}

    // Members are built from top to bottom and destroyed in reverse, so the director goes first
    // and the package last.
    Package package;
    Settings settings;
    Random random;
    std::optional<std::time_t> fixedClock;
    Analytics analytics;
    Audio audio;
    TextureCache textures;
    SpriteFrameCache frames;
    FontCache fonts;
    Input input;
    Scheduler scheduler;
    Director director;
};

namespace {

// Not owning. The accessors below dereference it unchecked, so they may be called only while an
// Engine exists.
Engine::Parts* gParts = nullptr;

}  // namespace

Engine::Engine(const EngineOptions& options) : mParts(std::make_unique<Parts>(options)) {
    assert(!gParts && "one engine at a time");
    // Set only once Parts is complete, so the constructors of its members cannot use the
    // accessors.
    gParts = mParts.get();
}

Engine::~Engine() {
    // Every node goes while the services that its destructor may use are still there.
    director().clearStage();
    scheduler() = {};
    endStep();
    // gParts is cleared after this, so the accessors still find Parts while its members are being
    // destroyed.
    mParts.reset();
    gParts = nullptr;
}

bool Engine::launch(Application& application) {
    mApplication = &application;
    const bool launched = application.applicationDidFinishLaunching();
    director().changeScene();
    endStep();
    return launched;
}

void Engine::step() {
    if (director().isAnimating() && !director().hasEnded()) {
        scheduler().step();
        director().advanceFade();
        director().changeScene();
    }
    endStep();
}

void Engine::endStep() {
    scheduler().dropIdleNodes();  // or a scene that has just left would outlive the next input
    Ref::drainAutoreleased();
    mParts->settings.commit();
}

void Engine::draw(Renderer& renderer) {
    renderer.beginFrame(director().winSize());
    director().draw(renderer);
    renderer.endFrame();
}

void Engine::enterBackground() {
    // Before launch there is no application and the flag stays false, so enterForeground can use
    // mApplication unchecked whenever the flag is set.
    if (!mApplication || std::exchange(mInBackground, true)) return;
    input().cancelTouch();
    mApplication->applicationDidEnterBackground();
}

void Engine::enterForeground() {
    if (std::exchange(mInBackground, false)) mApplication->applicationWillEnterForeground();
}

// clang-format off
Analytics& analytics() { return gParts->analytics; }
Audio& audio() { return gParts->audio; }
Director& director() { return gParts->director; }
FontCache& fontCache() { return gParts->fonts; }
Input& input() { return gParts->input; }
Package& package() { return gParts->package; }
Random& chance() { return gParts->random; }
Scheduler& scheduler() { return gParts->scheduler; }
Settings& settings() { return gParts->settings; }
SpriteFrameCache& spriteFrameCache() { return gParts->frames; }
TextureCache& textureCache() { return gParts->textures; }
// clang-format on

std::time_t wallClock() {
    if (!gParts->fixedClock) return std::time(nullptr);
    // Whole seconds of game time only: after 150 steps the clock has moved on by 2.
    return *gParts->fixedClock + static_cast<std::time_t>(scheduler().stepCount() / kStepsPerSecond);
}

}  // namespace lw
