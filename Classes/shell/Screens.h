// The catalogue of screens: each one's layout file, with the loaders of the classes that the file names.
// An entry is defined beside its class, so opening a screen does not take its header.
#pragma once

#include "layout/Bindings.h"

namespace lw::game {

struct ScreenFile {
    const char* file;
    const char* name;  // of the root's class in the file
    NodeLoader loader;
    const char* secondName = nullptr;  // of a class further down, if there is one
    NodeLoader secondLoader = nullptr;
};

namespace screens {

extern const ScreenFile kSplash;
extern const ScreenFile kMainMenu;
extern const ScreenFile kSettings;
extern const ScreenFile kExitDialog;
extern const ScreenFile kConfirmDialog;

extern const ScreenFile kHub;
extern const ScreenFile kLevelMap;
extern const ScreenFile kBossMode;
extern const ScreenFile kDifficulty;
extern const ScreenFile kUpgrade;
extern const ScreenFile kPreparation;
extern const ScreenFile kHeroStrip;
extern const ScreenFile kLottery;
extern const ScreenFile kGuideReward;

extern const ScreenFile kLoading;
extern const ScreenFile kBattle;
extern const ScreenFile kPause;
extern const ScreenFile kRevive;
extern const ScreenFile kLevelVictory;
extern const ScreenFile kBossVictory;

}  // namespace screens

}  // namespace lw::game
