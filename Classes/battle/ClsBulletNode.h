// The puff that a cleared enemy bullet leaves behind. It removes itself after half a second.
#pragma once

#include "scene/Sprite.h"

namespace lw::game {

class ClsBulletNode : public Sprite {
public:
    static ClsBulletNode* create() { return make<ClsBulletNode>(); }

    ClsBulletNode();

private:
    void removeNode() { removeFromParent(); }
};

}  // namespace lw::game
