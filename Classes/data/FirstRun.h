// The stored settings of a new player.
#pragma once

namespace lw::game {

/// Writes every default if the game has never run here, and otherwise nothing.
void writeFirstRunDefaults();

}  // namespace lw::game
