// Marks the column down which a monster is about to charge: a pulsing strip as tall as the window, and a
// sign at its top. The sign goes after 1 s and the strip after 1.5 s.
#pragma once

#include "scene/Sprite.h"

namespace lw::game {

class WarningArea : public Sprite {
public:
    /// The caller adds the strip to the first monster batch; the sign adds itself to the battle scene.
    static WarningArea* create(const Node* monster) { return make<WarningArea>(monster->position().x); }

    explicit WarningArea(float x);

private:
    void cleanWarning();
    void cleanWarningArea() { removeFromParent(); }

    WeakPtr<Sprite> mIcon;
};

}  // namespace lw::game
