// The fixture of tests that go through the tutorial: a new player, who does what the game asks and only
// makes a move of their own when it has asked nothing for a while.
#pragma once

#include "GameTest.h"
#include "Menus.h"
#include "WayHome.h"
#include "data/TutorialSteps.h"
#include "scene/Director.h"

namespace lw::game {

class NewPlayerTest : public GameTest {
protected:
    using GameTest::GameTest;

    static int tutorialStep() { return getDataByKey(KEY_TUTORIAL_STEP); }

    /// The class of the dialog, text or pointer in front.
    static std::string front() {
        const Node* overlay = playtest::frontOverlay();
        return overlay && !director().isChangingScene() ? playtest::classNameOf(*overlay) : "";
    }
    static bool isTaught() { return front() == "GameIntroduce" || front() == "NewbieGuide"; }
    static bool isPrompted() { return isTaught() || front() == "GuideLayer"; }

    /// Plays until `isDone`, which is asked before every move. False if that takes too many.
    bool playUntil(const std::function<bool()>& isDone) {
        constexpr int kMostMoves = 100;
        for (int move = 0; move < kMostMoves; ++move) {
            awaitPrompt();
            if (isDone()) return true;
            if (isPrompted()) {
                answerPrompt(*this);
            } else {
                moveUnasked();
            }
        }
        return false;
    }

private:
    /// In a battle the pilot flies meanwhile.
    void awaitPrompt() {
        constexpr double kPatience = 5;  // seconds: longer than the loading screen
        if (waitFor(isPrompted, kPatience)) return;
        if (isOnStage("GameLayer") && front().empty()) playtest::Pilot(*this).fly(600);
    }

    void moveUnasked() {
        if (isOnStage("SplashLayer")) return tap(director().winSize().center());
        if (isOnStage("LevelLayer")) return chooseLevel(*this, getDataByKey(KEY_LEVELS_CLEARED) + 1);
        for (const char* button :
             {"mGetLotteryClicked", "onLotteryBackClicked", "mGetAwardsClicked", "mBackLevelClicked",
              "mReviveCancleClicked", "mStartGameClicked", "mLevelStartControl", "mBackControl"}) {
            if (findButton(button)) return press(button);
        }
    }
};

}  // namespace lw::game
