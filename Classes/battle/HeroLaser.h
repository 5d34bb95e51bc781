// One of Verdax's beams, a child of the hero: a glowing head at the muzzle, the beam, and an impact at its
// tip. It tests no hits itself: the battle scene finds its target and tells it where to end.
#pragma once

#include "battle/UnitSprite.h"

namespace lw::game {

class HeroLaser : public UnitSprite {
public:
    static int getHeroLaserZOrder() { return -250; }
    static int getHeroLaserTag() { return 300; }

    /// `scale` is that of the head and of the beam's width.
    static HeroLaser* create(float scale, int laserId, float damage) {
        return make<HeroLaser>(scale, laserId, damage);
    }

    void destroy() override { removeFromParent(); }
    /// In the world: from the muzzle up by the window's height, however short the beam is drawn.
    Rect coolideRect() const override;
    int getObjectsValue() const override { return 1; }
    int getMonsterScore() const override { return 1; }

    /// Ends the beam on a target whose picture is `height` tall. It shrinks to a stub while the muzzle is
    /// within that picture, from its top to `shareBelow` of its height below its centre.
    void laserHurt(Point target, float height, float shareBelow);
    /// Lets the beam run its whole length.
    void laserEffectRestore() { setLength(mCollisionScale); }

    /// Whether the beam may deal damage now.
    bool getAllowCollision() const { return mAllowCollision; }
    void setAllowCollision(bool allow) { mAllowCollision = allow; }
    /// It has dealt damage, and may not again for a moment.
    void obtainCollisionState();

    float getLaserDamage() const { return mLaserDamage; }
    void setLaserDamage(float damage) { mLaserDamage = damage; }
    /// Of the beam's picture, before it is stretched.
    float getLaserWidth() const { return mLaserSize.width; }
    void setLaserWidth(float width) { mLaserSize.width = width; }
    float getLaserHeight() const { return mLaserSize.height; }
    void setLaserHeight(float height) { mLaserSize.height = height; }
    /// The whole length, in heights of that picture.
    void setCollsionScale(float scale) { mCollisionScale = scale; }
    /// Marks a beam of the transformed Verdax. It behaves like any other.
    void setIsThunder(bool thunder) { mIsThunder = thunder; }

    HeroLaser(float scale, int laserId, float damage);

private:
    void createLaser(int laserId);
    Point muzzle() const { return parent()->position() + position(); }
    float headHeight() const { return mHead->contentSize().height * mScale; }
    /// In heights of the beam's picture.
    void setLength(float length);
    void changeLaserState() { mAllowCollision = true; }

    float mScale;
    float mLaserDamage;
    RefPtr<Sprite> mHead;
    RefPtr<Sprite> mBeam;
    RefPtr<Sprite> mImpact;
    Size mLaserSize;
    float mCollisionScale = 0;
    bool mAllowCollision = true;
    bool mIsThunder = false;
};

/// The burst at the tip of a beam.
class HeroLaserExplosionEffect : public Sprite {
public:
    static HeroLaserExplosionEffect* heroLaserExplosionEffect(int laserId) {
        return make<HeroLaserExplosionEffect>(laserId);
    }

    explicit HeroLaserExplosionEffect(int laserId);
};

}  // namespace lw::game
