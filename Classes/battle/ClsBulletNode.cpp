/*
 * The constructor queues the node's whole life: five frames, then removal from its parent.
 */
#include "battle/ClsBulletNode.h"

#include "shell/Animations.h"

namespace lw::game {

ClsBulletNode::ClsBulletNode() {
    constexpr int kFrames = 5;
    setFrame("remove_1.png");
    runAction(sequence(playFrames("remove_%d.png", 0.1f, kFrames), call(this, &ClsBulletNode::removeNode)));
}

}  // namespace lw::game
