// The fixture of the screens inside the hub: a player past the tutorial, and ways to read what is on show.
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

    /// The visible sprites whose picture's name contains `name`.
    static std::vector<Sprite*> pictures(std::string_view name) {
        std::vector<Sprite*> found = findAll<Sprite>(playtest::visibleNodes());
        std::erase_if(found, [name](const Sprite* sprite) {
            return !sprite->frame() || sprite->frame()->name().find(name) == std::string::npos;
        });
        return found;
    }
    static bool shows(std::string_view picture) { return !pictures(picture).empty(); }

    static std::string battlePower() {
        std::string digits;
        for (const Label* digit : findAll<Label>(find<BattlePowerCounter>()->children()))
            digits += digit->text();
        return digits;
    }
};

}  // namespace lw::game
