// A boss's bomb. It is harmless while it flies to its spot and waits there; its blast hurts, and may scatter
// a ring of monster bullets.
#pragma once

#include "enemies/BossWeapon.h"
#include "enemies/Volley.h"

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

    /// Whether its blast scatters the ring.
    bool getSinceDetonation() const { return mSetup.ring; }
    void setSinceDetonation(bool ring) { mSetup.ring = ring; }

    /// Flies from where it is to `target`, and goes off there.
    void throwAt(Point target);

    /// Empty until it bursts; then as large as its blast is drawn, up to its full size.
    Rect coolideRect() const override;
    bool isActive() const override { return false; }

private:
    std::string frameName(int number) const;
    void launchBomb();
    void markLanding(Point way);
    void readyBlast();
    void addRays();
    void explosionAnimation();
    void removeExplosionEffect() { destroy(); }

    // The ring.
    void obtainBulletGroupInformation();
    void obtainBulletInformation();
    void madeExplosionBullets();

    Setup mSetup;
    Volley mRing;
    RefPtr<Sprite> mBombSprite;   // null once it has burst
    RefPtr<Sprite> mBlastSprite;  // null until then
};

}  // namespace lw::game
