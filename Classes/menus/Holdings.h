// What several menu screens do with the player's coins, heroes and free summons.
#pragma once

#include "ui/Label.h"

namespace lw::game {

/// Takes the coins if the player has them, and says whether it did.
bool spendCoins(int price);

/// Verdax joins for the asking, and becomes the chosen hero. The others must be summoned.
void recruitVerdax();

/// Writes the free summons on a badge that has room for one character. With none left it hides the badge,
/// and never brings it back.
void showFreeSummons(Node& badge, Label& count);

}  // namespace lw::game
