// Runs an application in a real window, in real time and with sound.
//
// The mouse or a finger is the touch, Escape is the back key, minimising or losing the focus is going to
// the background, and closing the window or SIGTERM quits.
#pragma once

#include <optional>
#include <string>

#include "core/Geometry.h"

namespace lw {

class Application;

struct HostOptions {
    std::string name;  // of the directories for its package and its settings
    std::string title;
    std::optional<Size> windowSize;
};

/// Returns when the application has ended. Throws std::runtime_error if it cannot start.
void runInWindow(Application& application, const HostOptions& options);

}  // namespace lw
