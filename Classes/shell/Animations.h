// The small animations that screens and battle objects share.
#pragma once

#include <string>

#include "actions/Actions.h"
#include "scene/Sprite.h"

namespace lw::game {

/// Plays the frames 1 to `count` of `pattern` once. The frames must be in the sprite-frame cache.
IntervalAction* playFrames(const std::string& pattern, float secondsPerFrame, int count);

/// A new sprite that shows `firstFrame`, and then loops the frames 1 to `count` of `pattern`.
Sprite* loopingSprite(const std::string& firstFrame, const std::string& pattern, float secondsPerFrame,
                      int count);

/// Grows by `factor` in `seconds`, and shrinks back in as long.
Action* pulse(float seconds, float factor);

/// Moves by `offset` in `seconds` and back in as long, for ever.
Action* bobForever(float seconds, Point offset);

}  // namespace lw::game
