// The way back to the main menu from wherever the game stands, as a player would find it: by touch alone, and
// always on whatever is drawn in front.
#pragma once

namespace lw {
class Node;
}

namespace lw::playtest {

class Player;

/// The dialog, text or pointer that is drawn last, or null if the screen is bare.
Node* frontOverlay();

/// Ends on a bare main menu whose buttons and back key work. Throws Failure if there is no way there.
void goHome(Player& player);

}  // namespace lw::playtest
