// A screen that takes every touch which its own buttons leave, so that nothing under it reacts. Its
// buttons enter after it and are therefore asked first.
#pragma once

#include "shell/ScreenSwitchLayer.h"

namespace lw::game {

class ModalLayer : public ScreenSwitchLayer {
protected:
    ModalLayer() { enableTouch(kControlPriority); }
};

}  // namespace lw::game
