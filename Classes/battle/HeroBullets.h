// One of the hero's bullets. Once it is shooting it moves a fixed distance each step, tests itself against
// the monsters and the boss, and retires on a hit or at the window's top or sides.
#pragma once

#include "battle/QuarterFlags.h"
#include "battle/UnitSprite.h"
#include "data/HeroNumber.h"

namespace lw::game {

class Monster;

enum class BulletMoveType { Straight = 1, Homing, Angled, Standing };

class HeroBullets : public UnitSprite {
public:
    static constexpr int kZOrder = -101;
    static constexpr int kTag = 140;

    struct Setup {
        HeroNumber hero;
        int bulletId;  // the picture
        int frames = 1;
        float scale = 1;
        BulletMoveType moveType;
        float damage;
        double angle = 0;  // of an angled bullet: degrees anticlockwise from the right
    };

    static HeroBullets* create(const Setup& setup) { return make<HeroBullets>(setup); }

    /// Until it is shooting, a bullet moves only by its actions and hits nothing.
    void setIsShoot(bool shooting);
    int getBulletId() const { return mSetup.bulletId; }
    float getBulletDamage() const { return mSetup.damage; }

    void destroy() override;
    /// In the world.
    Rect coolideRect() const override { return toWorld().apply(mHitBox); }
    bool isActive() const override { return mIsActive; }

    explicit HeroBullets(const Setup& setup);

private:
    /// The transformed Kestrin's swords stand still for a moment, and each hits once.
    bool isKestrinSword() const;
    void removeKestrinBullet();

    void update(float seconds) override;
    void move();
    void moveTypeFollow();
    Monster* TargetBulletGet() const;
    void aimAt(Point point);
    bool isOutOfBounds() const;
    void collisionDetectionWithMonsters();
    void collisionDetectionWithBoss();

    Setup mSetup;
    Rect mHitBox;
    Point mVelocity;  // points per step
    QuarterFlags mQuarters;
    WeakPtr<Monster> mTarget;
    bool mIsShooting = false;
    bool mHasAimed = false;
    bool mIsActive = true;
};

}  // namespace lw::game
