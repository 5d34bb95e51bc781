// A beam of a special attack. Most warn first, with a launch point and a thin line, and bring the beam
// itself, the rod, after a delay. The rod hurts for as long as it lasts.
#pragma once

#include "enemies/BossWeapon.h"

namespace lw::game {

class BossLaserBullet : public BossWeapon {
public:
    /// By the number in the names of its pictures.
    enum class Look {
        Roar = 3,   ///< Hangs from the boss's mouth at once.
        Wheel = 7,  ///< Pours from a spinning wheel.
        Rod = 11,   ///< As long as the window is high, in any direction.
        Dart = 15,  ///< One arm of a small cross, at once and with no launch point.
    };

    struct Setup {
        Look look;
        float delayTime = 0;  ///< Seconds until the rod.
        int damage;
        Size hitSize;             ///< Before the rod's scale.
        bool isRotating = false;  ///< A rod is turned by `rotationAngle`; a dart lies level.
        float rotationAngle = 0;
        Point anchor{0.5f, 1};  ///< Of the rod.
        float lifeCycle;        ///< Seconds.
        float offset = 0;       ///< From the launch point down to the rod. It shifts the hit box too.
        bool isHiddenLaunchPoint = false;
    };

    static BossLaserBullet* creatBossLaserBullet(const Setup& setup) { return make<BossLaserBullet>(setup); }

    explicit BossLaserBullet(const Setup& setup);

    // These count until the laser is added to the battle, which launches it.
    void setOffset(float offset) { mSetup.offset = offset; }
    void setRotationAngle(float degrees) { mSetup.rotationAngle = degrees; }
    void setIsHiddenLaunchPoint(bool hidden) { mSetup.isHiddenLaunchPoint = hidden; }

    /// Empty while there is no rod.
    Rect coolideRect() const override;

private:
    void onEnter() override;
    void endOfLife() { destroy(); }
    void addGlow(int frameCount);
    void addWheel();
    void launchRoar();
    void launchFromWheel();
    void launchRod();
    void launchDart();
    Sprite* makeWheelRod() const;
    Sprite* makeLongRod() const;
    void aimWith(Sprite* rod);
    void addRod(Sprite* rod);

    Setup mSetup;
    RefPtr<Sprite> mLaunchPoint;
    RefPtr<Sprite> mAimLine;
    RefPtr<Sprite> mRod;
};

}  // namespace lw::game
