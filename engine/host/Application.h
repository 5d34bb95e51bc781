// What the engine tells the game about the life of the program.
#pragma once

namespace lw {

class Application {
public:
    virtual ~Application() = default;

    /// Sets the game up and gives the director its first scene. False ends the program.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

}  // namespace lw
