// Owns every service and runs the game one step at a time. It knows nothing of real time or of windows: a
// host, such as `runInWindow` or a test, feeds it input, steps it and has it drawn. One exists at a time.
#pragma once

#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

#include "core/Geometry.h"

namespace lw {

class Application;
class Renderer;

struct EngineOptions {
    std::string packageRoot;
    std::string settingsFile;  // empty: nothing is kept
    Size frameSize{640, 960};
    std::uint64_t seed = 1;
    /// If set, the wall clock starts here and follows game time.
    std::optional<std::time_t> fixedClock;
};

class Engine {
public:
    explicit Engine(const EngineOptions& options);
    ~Engine();

    /// Starts the application and enters its first scene. False if it refuses.
    bool launch(Application& application);

    /// A sixtieth of a second of the game. In the background, or once ended, it only saves and frees.
    void step();

    /// Draws the stage. The caller presents or saves the frame.
    void draw(Renderer& renderer);

    // Telling it the same twice does nothing.
    void enterBackground();
    void enterForeground();

    struct Parts;

private:
    void endStep();

    std::unique_ptr<Parts> mParts;
    Application* mApplication = nullptr;
    bool mInBackground = false;
};

}  // namespace lw
