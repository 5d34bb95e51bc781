// The saves that the monkey starts from, as playtest commands that turn a fresh save into them.
#pragma once

#include <string>
#include <vector>

#include "Dice.h"

namespace lw::playtest {

enum class SaveKind { Fresh, MidGame, Finished, Damaged };
constexpr int kSaveKinds = 4;

std::vector<std::string> commandsForSave(SaveKind kind, Dice& dice);

}  // namespace lw::playtest
