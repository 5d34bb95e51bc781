// Each of these measures the real engine, package and content, and prints its figures. See docs/bench.md.
#pragma once

#include <string>

namespace lw::playtest {
class Player;
}

namespace lw::bench {

// In this process, on a virtual clock.
void measureLevelLoads();
void measureHeaviestMoments();
void measureGrowth();
void measureCampaign();
/// Of the frame that is on the player's stage.
void measureDrawing(playtest::Player& player);

// The program itself, in a window.
void measureLaunch();
void measurePacing();
void measureBossFight();

}  // namespace lw::bench
