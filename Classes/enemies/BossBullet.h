// One bullet of a boss's package. One that waited leaves from where the boss is by then, and all of them
// turn into a harmless flash when the boss runs out of hit points.
#pragma once

#include "enemies/EnemyBullet.h"
#include "enemies/Volley.h"

namespace lw::game {

class Boss;

class BossBullet : public EnemyBullet {
public:
    static BossBullet* creatBossBullet(const BossBulletElementConfig& element) {
        return make<BossBullet>(element);
    }

    explicit BossBullet(const BossBulletElementConfig& element) : EnemyBullet(element) {}

    /// Makes this the bullet `shot` of a volley from `boss`: its heading, its place and its wait.
    void calculateBulletDirection(const Boss& boss, const Volley& volley, Shot shot);

    int getObjectIndex() const override { return 2; }
    int getMonsterScore() const override { return 1; }

private:
    void bulletFire() override;
    void update(float seconds) override;
    void bCleanAnimation();
};

}  // namespace lw::game
