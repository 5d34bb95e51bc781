// What the `tree` and `state` commands answer.
#pragma once

#include <json/value.h>

namespace lw::playtest {

class Player;

/// Every visible node of the running scene, in drawing order.
Json::Value describeTree();

/// The battle's figures and the engine's. Takes the player's sounds and level events.
Json::Value describeState(Player& player);

}  // namespace lw::playtest
