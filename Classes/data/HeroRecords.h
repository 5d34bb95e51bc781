// What the content says about the heroes: their attributes, and the slots of Kestrin's sword storm.
#pragma once

#include "core/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace lw::game {

struct HeroConfig {
    int picID = 0;
    int hp = 0;
    float damageCoefficient = 0;
    float scoreCoefficient = 0;
    float coinCoefficient = 0;
    float angryCoefficient = 0;
};

/// The rows of a hero in an attribute document such as heroDataJson; none for an unknown name.
std::vector<HeroConfig> readHeroConfigJson(std::string_view document, const std::string& name);

/// A place where the transformed Kestrin may put a sword.
struct kestrinBulletLocationConfig {
    int region = 0;  ///< Quarter of the window: 1 upper left, 2 upper right, 3 lower left, 4 lower right.
    int index = 0;
    Point point;  ///< In points.
    bool isFree = false;
};

}  // namespace lw::game
