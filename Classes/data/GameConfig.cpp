/*
 * Creates the single GameConfig on first use, and picks from or shortens its list of orbs.
 */
#include "data/GameConfig.h"

#include <algorithm>

#include "core/Log.h"
#include "host/Services.h"
#include "services/Random.h"

namespace lw::game {

GameConfig* GameConfig::getInstance() {
    static GameConfig instance = [] {
        logLine("GameConfig");
        return GameConfig();
    }();
    return &instance;
}

int GameConfig::getBlessBallNum() const {
    return mOrbs.empty() ? 0 : mOrbs[chance().below(static_cast<int>(mOrbs.size()))];
}

void GameConfig::eraseVector(int orb) {
    // Only the first match goes, and an orb that is not listed changes nothing.
    const auto found = std::ranges::find(mOrbs, orb);
    if (found != mOrbs.end()) mOrbs.erase(found);
}

}  // namespace lw::game
