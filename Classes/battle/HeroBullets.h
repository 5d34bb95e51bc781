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
    static int getBulletZOrder() { return -101; }
    static int getBulletTag() { return 140; }

    struct Setup {
        HeroNumber hero;
        int bulletId;  // the picture
        int frames = 1;
        float scale = 1;
        BulletMoveType moveType;
        float damage;
        double angle = 0;        // of an angled bullet: degrees anticlockwise from the right
        bool isPreview = false;  // it retires at the edges of a small stage around its parent's origin
    };

    static HeroBullets* create(const Setup& setup) { return make<HeroBullets>(setup); }

    /// Until it is shooting, a bullet moves only by its actions and hits nothing.
    void setIsShoot(bool shooting);

    int getBulletId() const { return mSetup.bulletId; }
    void setBulletId(int id) { mSetup.bulletId = id; }
    float getBulletDamage() const { return mSetup.damage; }
    void setBulletDamage(float damage) { mSetup.damage = damage; }
    /// Of the hit box, before the bullet is scaled and turned.
    int getBulletWidth() const { return mBulletWidth; }
    void setBulletWidth(int width) { mBulletWidth = width; }
    int getBulletHeight() const { return mBulletHeight; }
    void setBulletHeight(int height) { mBulletHeight = height; }

    bool getIsBulletFirstQuadrant() const { return mQuarters.has(QuarterFlags::UpperLeft); }
    void setIsBulletFirstQuadrant(bool on) { mQuarters.set(QuarterFlags::UpperLeft, on); }
    bool getIsBulletSecondQuadrant() const { return mQuarters.has(QuarterFlags::UpperRight); }
    void setIsBulletSecondQuadrant(bool on) { mQuarters.set(QuarterFlags::UpperRight, on); }
    bool getIsBulletThirdQuadrant() const { return mQuarters.has(QuarterFlags::LowerLeft); }
    void setIsBulletThirdQuadrant(bool on) { mQuarters.set(QuarterFlags::LowerLeft, on); }
    bool getIsBulletFourthQuadrant() const { return mQuarters.has(QuarterFlags::LowerRight); }
    void setIsBulletFourthQuadrant(bool on) { mQuarters.set(QuarterFlags::LowerRight, on); }

    void destroy() override;
    /// In the world.
    Rect coolideRect() const override;
    bool isActive() const override { return mIsActive; }

    explicit HeroBullets(const Setup& setup);

private:
    void bulletCreate();
    /// The transformed Kestrin's swords stand still for a moment, and each hits once.
    bool isKestrinSword() const;
    void removeKestrinBullet();

    void update(float seconds) override;
    void move();
    void moveTypeLine();
    void moveTypeFollow();
    void moveTypedDflection();
    Monster* TargetBulletGet() const;
    void aimAt(Point point);
    bool isOutOfBounds() const;
    void switchBulletQuadrant();
    void collisionDetectionWithMonsters();
    void collisionDetectionWithBoss();

    Setup mSetup;
    int mBulletWidth = 0;
    int mBulletHeight = 0;
    Point mVelocity;  // points per step
    QuarterFlags mQuarters;
    WeakPtr<Monster> mTarget;
    bool mIsShooting = false;
    bool mHasAimed = false;
    bool mIsActive = true;
};

}  // namespace lw::game
