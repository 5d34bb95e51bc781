// The whole game as a new player meets it: from a fresh save through the tutorial and the real menus to the
// last level. The pilot spends only what it earns, on upgrades, and takes the free summons and the free hero.
#pragma once

#include <vector>

#include "Pilot.h"
#include "Player.h"
#include "data/HeroNumber.h"

namespace lw::playtest {

struct LevelResult {
    int level = 0;
    game::HeroNumber hero = game::HeroNumber::Pellan;
    int upgradeLevel = 0;
    int tries = 0;
    double seconds = 0;      // of the try that won, from the hero's entrance to the victory screen
    double bossSeconds = 0;  // of those, with the boss in sight and no dialogue
    int hits = 0;            // in all tries
    int coins = 0;           // earned, with the award, the summon and any gift

    /// How a hero fares that never moves and holds no revive item.
    Outcome idlerOutcome = Outcome::Time;
    double idlerSeconds = 0;
};

/// A row for each level. Throws Failure if a battle stalls or a level is not won in twenty tries.
std::vector<LevelResult> playCampaign(const Options& options);

}  // namespace lw::playtest
