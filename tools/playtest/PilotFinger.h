// The pilot's one finger. It moves no faster than a person's, on the glass or above it, and never leaves the
// window. Every operation takes exactly one step of the game.
#pragma once

#include <optional>

#include "core/Geometry.h"

namespace lw::playtest {

class Player;

class PilotFinger {
public:
    /// Points a step: 720 a second, or a little more than the width of the screen.
    static constexpr float kSpeed = 12;

    explicit PilotFinger(Player& player) : mPlayer(player) {}

    bool isDown() const { return mIsDown; }

    /// Lifts, travels to `place` and, if it `mayLand`, comes down there: over as many calls as that takes.
    void goTo(Point place, bool mayLand);
    /// Drags by as much of `way` as one step allows. Where that would leave the window it lifts instead.
    void slide(Point way);
    void lift();

private:
    Player& mPlayer;
    std::optional<Point> mPlace;  // it starts out wherever it is first needed
    bool mIsDown = false;
};

}  // namespace lw::playtest
