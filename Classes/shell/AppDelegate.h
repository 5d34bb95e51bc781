// Where the engine hands control to the game: at launch, and on going to the background and coming back.
#pragma once

#include "host/Application.h"

namespace lw::game {

class AppDelegate : public Application {
public:
    /// Names the directories of the package and of the save.
    static constexpr const char* kName = "lanternwing";

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

}  // namespace lw::game
