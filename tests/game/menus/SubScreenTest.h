// The fixture of the screens inside the hub: a player past the tutorial, and the battle power on show.
#pragma once

#include "menus/BattlePowerCounter.h"
#include "shell/ScreenSwitchLayer.h"
#include "support/GameTest.h"

namespace lw::game {

class SubScreenTest : public GameTest {
protected:
    explicit SubScreenTest(playtest::Options options = {}) : GameTest(std::move(options)) { skipTutorial(); }

    void openHub(const char* mode) {
        saveDataByKeyValue(KEY_GAME_MODE, mode);
        ScreenSwitchLayer::replaceLayer(screens::kHub);
        step();
        until("TemplateALayer");
        wait(0.5);
    }

    static std::string battlePower() {
        std::string digits;
        for (const Label* digit : findAll<Label>(find<BattlePowerCounter>()->children()))
            digits += digit->text();
        return digits;
    }
};

}  // namespace lw::game
