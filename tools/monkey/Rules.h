// What must hold between any two steps, whatever the player has done.
#pragma once

namespace lw::playtest {

/// Throws a Failure that names the first rule which the stage breaks.
void checkRules();

}  // namespace lw::playtest
