// The fixture of every test that needs the game: the real thing, on its splash screen, with a fresh save.
// A test fails if the game misses a resource.
#pragma once

#include <gmock/gmock.h>

#include "Menus.h"
#include "Player.h"
#include "Stage.h"
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/Globals.h"
#include "host/Services.h"
#include "scene/Sprite.h"
#include "services/Package.h"

namespace lw::game {

using playtest::find;
using playtest::findAll;
using playtest::findButton;
using playtest::findButtons;
using playtest::findLabel;
using playtest::findPictures;
using playtest::isOnStage;
using playtest::skipTutorial;

class GameTest : public testing::Test, public playtest::Player, public GameData {
protected:
    explicit GameTest(playtest::Options options = {}) : Player(std::move(options)) {}

    void TearDown() override { EXPECT_THAT(package().missing(), testing::IsEmpty()); }

    /// From the splash screen to the main menu at rest.
    void openMainMenu() {
        tap({320, 480});
        until("MainMenu");
        wait(1);
    }

    /// Of the visible sprites whose frame or file name contains `picture`.
    static int countShowing(std::string_view picture) {
        return static_cast<int>(findPictures(picture).size());
    }
    static bool isShowing(std::string_view picture) { return countShowing(picture) > 0; }

    static bool covers(Rect outer, Rect inner) {
        return outer.contains({inner.x, inner.y}) && outer.contains({inner.right(), inner.top()});
    }
};

}  // namespace lw::game
