// What a special attack releases: a beam, a falling bar or a bomb. It outlives the attack, is not used up by
// hurting the hero, and vanishes as soon as the boss is gone or out of hit points.
#pragma once

#include "battle/UnitSprite.h"
#include "enemies/EnemyRules.h"

namespace lw::game {

class BossWeapon : public UnitSprite {
public:
    void destroy() override { removeFromParent(); }

protected:
    explicit BossWeapon(int damage) : mBulletDamage(damage) { scheduleUpdate(); }

    /// Once a step, before the hit test.
    virtual void advance() {}

private:
    void update(float /*seconds*/) final {
        if (isBossOut()) {
            destroy();
            return;
        }
        advance();
        strikeHero(coolideRect(), mBulletDamage);
    }

    int mBulletDamage;
};

}  // namespace lw::game
