// One of Verdax's beams, a child of the hero: a glowing head at the muzzle, the beam, and an impact at its
// tip. It tests no hits itself: the battle scene finds its target and tells it where to end.
#pragma once

#include "battle/UnitSprite.h"

namespace lw::game {

class HeroLaser : public UnitSprite {
public:
    static constexpr int kZOrder = -250;
    static constexpr int kTag = 300;

    /// `scale` is that of the head and of the beam's width.
    static HeroLaser* create(float scale, int laserId, float damage) {
        return make<HeroLaser>(scale, laserId, damage);
    }

    void destroy() override { removeFromParent(); }
    /// In the world: from the muzzle up by the window's height, however short the beam is drawn.
    Rect coolideRect() const override;

    /// Ends the beam on a target whose picture is `height` tall. It shrinks to a stub while the muzzle is
    /// within that picture, from its top to `shareBelow` of its height below its centre.
    void laserHurt(Point target, float height, float shareBelow);
    /// Lets the beam run its whole length.
    void laserEffectRestore() { setLength(mFullLength); }

    /// Whether the beam may deal damage now. If so, it may not again for a moment.
    bool obtainCollisionState();
    float getLaserDamage() const { return mLaserDamage; }

    HeroLaser(float scale, int laserId, float damage);

private:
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
    float mFullLength;
    bool mAllowCollision = true;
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
