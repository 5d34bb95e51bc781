/*
 * Each layer is a child and so already moves with this node; subtracting the position cancels
 * that. At 100, ratio 0.5, the layer gets -50.
 */
#include "scene/ParallaxNode.h"

namespace lw {

void ParallaxNode::addLayer(Node* layer, int zOrder, Point ratio, Point offset) {
    mFollowers.push_back({layer, ratio, offset});
    scrollTo(position());
    addChild(layer, zOrder);
}

void ParallaxNode::scrollTo(Point position) {
    setPosition(position);
    for (const auto& [layer, ratio, offset] : mFollowers) {
        if (layer) layer->setPosition(offset + Point{position.x * ratio.x, position.y * ratio.y} - position);
    }
}

}  // namespace lw
