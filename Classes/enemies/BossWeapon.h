// What a special attack releases: a beam, a falling bar or a bomb. It outlives the attack, is not used up by
// hurting the hero, and vanishes as soon as the boss is gone or out of hit points.
#pragma once

#include "battle/UnitSprite.h"
#include "enemies/EnemyRules.h"

namespace lw::game {

class BossWeapon : public UnitSprite {
public:
    void destroy() override { removeFromParent(); }
    int getObjectIndex() const override { return 0; }

    int getBulletDamage() const { return mBulletDamage; }
    void setBulletDamage(int damage) { mBulletDamage = damage; }
    float getBCollisionWidth() const { return mHitSize.width; }
    void setBCollisionWidth(float width) { mHitSize.width = width; }
    float getBCollisionHeight() const { return mHitSize.height; }
    void setBCollisionHeight(float height) { mHitSize.height = height; }

protected:
    BossWeapon(int damage, Size hitSize) : mBulletDamage(damage), mHitSize(hitSize) { scheduleUpdate(); }

    /// Its hit box, or a share of it, centred on where it is.
    Rect boxAroundPosition(float share = 1) const {
        return Rect::around(position(), {mHitSize.width * share, mHitSize.height * share});
    }

    /// Once a step, before the hit test.
    virtual void bBulletMovement() {}

private:
    void update(float /*seconds*/) final {
        if (isBossOut()) {
            destroy();
            return;
        }
        bBulletMovement();
        collisionDetection();
    }

    void collisionDetection() const { strikeHero(coolideRect(), mBulletDamage); }

    int mBulletDamage;
    Size mHitSize;
};

}  // namespace lw::game
