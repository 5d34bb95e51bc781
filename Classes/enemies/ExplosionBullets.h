// A boss's bomb. It is harmless while it flies to its spot and waits there; its blast hurts, and may scatter
// a ring of monster bullets.
#pragma once

#include "enemies/BossWeapon.h"

namespace lw::game {

class ExplosionBullets : public BossWeapon {
public:
    /// The kind that flies as a small copy of its blast, and bursts on arrival.
    static constexpr int kImpactKind = 9;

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

    /// The bomb has arrived.
    void readyBlast();

    /// Empty until it bursts.
    Rect coolideRect() const override;

private:
    std::string frameName(int number) const;
    void addRays();
    void explosionAnimation();
    void madeExplosionBullets();

    Setup mSetup;
    RefPtr<Sprite> mBombSprite;  // null once it has burst
};

}  // namespace lw::game
