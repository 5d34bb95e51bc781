/*
 * Stacks two copies of one map picture, each with a holder for its clouds, and moves both pairs
 * down at every update. Tags decide which speed a child gets, and a child that has dropped more
 * than one map height below zero jumps up by two, so the pair can scroll without end.
 */
#include "battle/ParallaxLayer.h"

#include "core/Log.h"
#include "host/Services.h"
#include "scene/Sprite.h"
#include "services/Random.h"

namespace lw::game {
namespace {

constexpr int kMapCount = 5;
constexpr const char* kCloudlessMap = "map005";
constexpr Point cloudPoint[] = {{100, 900}, {600, 600}, {100, 200}};

void addClouds(Node& holder) {
    int number = 0;
    for (const Point point : cloudPoint) {
        Sprite* cloud = Sprite::create(formatted("maps/cloud00%d.png", ++number));
        cloud->setPosition(point);
        // The clouds carry their holder's tag, but update walks only the layer's direct children,
        // so a cloud moves with its holder and not a second time.
        holder.addChild(cloud, ParallaxLayer::getCloudZOrder(), ParallaxLayer::getCloudTag());
    }
}

}  // namespace

std::string ParallaxLayer::randomMap() {
    // A draw of 0.5 gives 1 + int(2.5) = 3, hence "map003".
    return formatted("map00%d", 1 + static_cast<int>(chance().uniform() * kMapCount));
}

ParallaxLayer::ParallaxLayer(const std::string& map) {
    for (const float storey : {0.0f, 1.0f}) {
        Sprite* ground = Sprite::create(formatted("maps/%s.jpg", map));
        mMapHeight = ground->contentSize().height;
        ground->setAnchor({0, 0});
        ground->setPositionY(storey * mMapHeight);
        addChild(ground, getMapZOrder(), getMapTag());

        Node* clouds = Node::create();
        clouds->setPosition(ground->position());
        if (map != kCloudlessMap) addClouds(*clouds);
        addChild(clouds, getCloudZOrder(), getCloudTag());
    }
}

void ParallaxLayer::setMapSpeed(float map, float clouds) {
    mMapSpeed = map;
    mCloudSpeed = clouds;
}

void ParallaxLayer::speedUp(float share) {
    mMapSpeed *= 1 + share;
    // Uses the map speed already raised above: from 100, a share of 0.5 gives the map 150 and the
    // clouds 225, whatever the clouds had before.
    mCloudSpeed = mMapSpeed * (1 + share);
}

void ParallaxLayer::update(float seconds) {
    for (Node* child : children()) {
        if (child->tag() != getMapTag() && child->tag() != getCloudTag()) continue;
        const float y =
            child->position().y - (child->tag() == getMapTag() ? mMapSpeed : mCloudSpeed) * seconds;
        // Adding two heights, not resetting to a fixed y, keeps the overshoot: at height 1000,
        // -1010 becomes 990, still exactly one height above the twin at -10.
        child->setPositionY(y < -mMapHeight ? y + 2 * mMapHeight : y);
    }
}

}  // namespace lw::game
