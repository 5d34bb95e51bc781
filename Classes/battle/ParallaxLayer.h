// The endless background of the battle and the hub: a map that scrolls down and wraps around, under clouds
// that scroll at a speed of their own.
#pragma once

#include <string>

#include "scene/Layer.h"

namespace lw::game {

class ParallaxLayer : public Layer {
public:
    static int getMapZOrder() { return -3000; }
    static int getMapTag() { return 100; }
    static int getCloudZOrder() { return -120; }
    static int getCloudTag() { return 101; }

    /// `map` is "map001" to "map005".
    static ParallaxLayer* create(const std::string& map) { return make<ParallaxLayer>(map); }
    /// The name of any of the maps.
    static std::string randomMap();

    /// Starts the scroll.
    void DriveBackground() { scheduleUpdate(); }
    /// Points per second, downwards.
    void setMapSpeed(float map, float clouds);
    /// The map gains this share of its speed, and the clouds outrun the map by the same share.
    void speedUp(float share);

    float mapSpeed() const { return mMapSpeed; }
    float cloudSpeed() const { return mCloudSpeed; }

    explicit ParallaxLayer(const std::string& map);

private:
    void update(float seconds) override;

    float mMapHeight = 0;
    float mMapSpeed = 100;
    float mCloudSpeed = 0;
};

}  // namespace lw::game
