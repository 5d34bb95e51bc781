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
        bool grows = false;  ///< The picture does, from a tenth of its size, and its hit box with it.
        float scale = 1;
        int damage;
        Size hitSize;
        float fallSpeed;  ///< Points per step.
    };

    static BossSpecialBullet* createSpecialBullet(const Setup& setup) {
        return make<BossSpecialBullet>(setup);
    }

    explicit BossSpecialBullet(const Setup& setup);

    /// Only what is drawn hurts: a growing bar's box grows with its picture.
    Rect coolideRect() const override { return boxAroundPosition(mPicture->scaleX() / mFullScale); }
    bool isActive() const override { return false; }

private:
    void bBulletMovement() override;
    void draw(Renderer& renderer, const DrawState& /*state*/) const override {
        outlineHitBox(renderer, *this);
    }

    float mFallSpeed;
    float mFullScale;
    RefPtr<Sprite> mPicture;
};

}  // namespace lw::game
