// The fixture of every test that needs the game: the real thing, on its splash screen, with a fresh save.
// A test fails if the game misses a resource.
#pragma once

#include <gmock/gmock.h>

#include "Player.h"
#include "Stage.h"
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/Globals.h"
#include "host/Services.h"
#include "services/Package.h"

namespace lw::game {

using playtest::find;
using playtest::findAll;
using playtest::findButton;
using playtest::findLabel;
using playtest::isOnStage;

class GameTest : public testing::Test, public playtest::Player, public GameData {
protected:
    explicit GameTest(playtest::Options options = {}) : Player(std::move(options)) {}

    void TearDown() override { EXPECT_THAT(package().missing(), testing::IsEmpty()); }

    /// Makes the save that of a player who has finished the tutorial and collected its rewards.
    static void skipTutorial() {
        saveBoolDataByKey(KEY_TUTORIAL_ON, false);
        saveDataByKeyValue(KEY_TUTORIAL_STEP, 1000);
        saveDataByKeyValue(KEY_GUIDE_STAGE, 5);
    }

    /// From the splash screen to the main menu at rest.
    void openMainMenu() {
        tap({320, 480});
        until("MainMenu");
        wait(1);
    }
};

}  // namespace lw::game
