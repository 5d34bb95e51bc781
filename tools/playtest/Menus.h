// The ways through the menus, by touch, for tests and tools. Each starts from the screen it names, and throws
// Failure if the game does not go along.
#pragma once

#include "Pilot.h"
#include "data/HeroNumber.h"

namespace lw::playtest {

// The tutorial.

/// Makes the save that of a player who has finished the tutorial and collected its rewards.
void skipTutorial();
/// Taps a tutorial text, taps where a pointer points, or confirms a reward. False if none of them is up.
bool answerPrompt(Player& player);
/// Answers prompts, wherever they lead, until none has come for a while or a battle is loading.
void answerPrompts(Player& player);

// From the splash screen or the main menu.

void openLevelMap(Player& player);
/// Pays to unlock it, if need be.
void openBossMode(Player& player);

// To the preparation screen.

/// From the level map, which it drags until the level is in view.
void chooseLevel(Player& player, int level);
/// From the boss-mode screen. Difficulties are 1 to 3.
void chooseBoss(Player& player, int boss, int difficulty);

// On the preparation screen.

/// Buys as many upgrades as the coins allow.
void buyUpgrades(Player& player);
/// Picks the hero, who must be owned or free, and starts the battle.
void startBattle(Player& player, game::HeroNumber hero);

// The battle, and after it.

/// The pilot flies, and the tutorial's stops are answered, until the battle is decided or time is up.
Flight playBattle(Player& player, double seconds);
/// On the summon screen: draws and collects all free summons, and goes back.
void takeSummons(Player& player);
/// From a victory screen or the revive prompt to the hub, with whatever award is on offer. While the tutorial
/// runs it leads on into the next battle.
void leaveBattle(Player& player);

/// How far a player who is past the tutorial has come.
struct Progress {
    int level = 1;  // the next to be cleared
    game::HeroNumber hero = game::HeroNumber::Pellan;
    int upgradeLevel = 0;
    int reviveItems = 0;
};

/// Writes that player's save, with the price of the upgrades in place of the upgrades.
void writeSave(const Progress& progress);
/// From the splash screen: writes the save, buys the upgrades and starts the level.
void enterLevel(Player& player, const Progress& progress);

/// In coins, of all upgrade levels up to this one.
int priceOfUpgrades(int upgradeLevel);

}  // namespace lw::playtest
