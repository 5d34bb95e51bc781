/*
 * Adds a fresh random offset, scaled by progress, to the position saved at the start, so that
 * offsets do not pile up from one update to the next.
 */
#include "battle/ShakeAction.h"

#include "host/Services.h"
#include "scene/Node.h"
#include "services/Random.h"

namespace lw::game {

void ShakeAction::onStart(Node& target) {
    mStart = target.position();
}

void ShakeAction::update(Node& target, float progress) {
    const auto within = [](float reach) { return mix(-reach, reach, chance().uniform()); };
    target.setPosition(mStart + Point{within(mStrength.x), within(mStrength.y)} * progress);
}

void ShakeAction::onStop(Node& target) {
    target.setPosition(mStart);
}

}  // namespace lw::game
