// A boss's bomb. It is harmless while it flies to its spot and waits there; its blast hurts, and may scatter
// a ring of monster bullets.
#pragma once

#include "enemies/BossWeapon.h"

namespace lw::game {

class ExplosionBullets : public BossWeapon {
public:
    struct Setup {
        int kind;            ///< Numbers the pictures: 4, 5, 8 or 9.
        bool flash = false;  ///< Five rays grow from it while it waits.
        int damage;
        float size;  ///< The side of the blast's hit box.
        bool ring = false;
    };

    static ExplosionBullets* creatExplosionBullet(const Setup& setup) {
        return make<ExplosionBullets>(setup);
    }

    explicit ExplosionBullets(const Setup& setup);

    /// Flies from where it is to `target`, and goes off there.
    void throwAt(Point target);

    /// Empty until it bursts.
    Rect coolideRect() const override;

private:
    std::string frameName(int number) const;
    void markLanding(Point way);
    void readyBlast();
    void addRays();
    void explosionAnimation();
    void madeExplosionBullets();

    Setup mSetup;
    RefPtr<Sprite> mBombSprite;  // null once it has burst
};

}  // namespace lw::game
