// Plays one round of the game at random, and throws Failure when it has found a fault. Everything it does is
// a playtest command, written down before it runs, so that even a crash leaves the script that repeats it.
#pragma once

#include <ostream>

#include "Dice.h"
#include "Player.h"
#include "Saves.h"
#include "Script.h"

namespace lw::playtest {

class Monkey {
public:
    /// The seed also decides the kind of save and the shape of the window.
    Monkey(std::uint64_t seed, std::ostream& transcript);

    void play(double seconds);

private:
    struct Habit {
        void (Monkey::*act)();
        int inMenus;  // weights
        int inBattle;
    };
    static const Habit kHabits[];

    void perform(const std::string& command);
    void doSomething();

    // Habits.
    void poke() { perform(anyEvent()); }
    void pressButton() { perform("tap " + placeOfAnyButton()); }
    void pressForward();
    void drag();
    void flurry();
    void idle();
    void ambush();
    void fly();
    void fightToTheEnd();
    void switchAway();
    void draw() { perform("shot /dev/null"); }
    void restart() { perform("restart"); }
    void checkForLeaks();

    std::string anyEvent();
    std::string anyPlace();
    std::string placeOfAnyButton();

    SaveKind mSaveKind;
    Dice mDice;
    Player mPlayer;
    Script mScript;
    std::ostream& mTranscript;
};

}  // namespace lw::playtest
