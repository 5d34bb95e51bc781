// The bar that falls straight down the window in the imprison attack and the two shock waves.
#pragma once

#include "enemies/BossWeapon.h"
#include "enemies/SpecialAttack.h"

namespace lw::game {

class BossSpecialBullet : public BossWeapon {
public:
    struct Setup {
        SpecialAttack attack;  ///< Numbers the picture.
        bool shakes = false;
        bool grows = false;  ///< The picture does, from a tenth of its size. The hit box is whole at once.
        float scale = 1;
        int damage;
        Size hitSize;
        float fallSpeed;  ///< Points per step.
    };

    static BossSpecialBullet* createSpecialBullet(const Setup& setup) {
        return make<BossSpecialBullet>(setup);
    }

    explicit BossSpecialBullet(const Setup& setup);

    Rect coolideRect() const override { return boxAroundPosition(); }
    bool isActive() const override { return false; }

private:
    void bBulletMovement() override;
    void draw(Renderer& renderer, const DrawState& /*state*/) const override {
        outlineHitBox(renderer, *this);
    }

    float mFallSpeed;
};

}  // namespace lw::game
