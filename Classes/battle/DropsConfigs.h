// Throws the loot of a beaten monster or boss. It has no state; both derive from it.
#pragma once

#include <string_view>

#include "battle/DropObjects.h"

namespace lw::game {

class DropsConfigs {
public:
    /// Throws the drop-table row `key` out of `source`. A key without a row throws nothing.
    static void explodesObjects(const Node* source, std::string_view key);

    /// Launches one drop. The more `count` there are of its kind, the wider they fan out.
    static void dropObjectPosition(const Node* source, int count, DropKind kind);
};

}  // namespace lw::game
