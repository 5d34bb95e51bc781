// The bullet that monsters fire and that a boss's ring bomb scatters. It may spin, play frames of its own,
// or be a laser: a beam that grows down the window and stays for a while.
#pragma once

#include "enemies/EnemyBullet.h"
#include "enemies/Volley.h"

namespace lw::game {

class MonsterBullet : public EnemyBullet {
public:
    static MonsterBullet* create(const MonsterBulletElementConfig& element) {
        return make<MonsterBullet>(element);
    }

    explicit MonsterBullet(const MonsterBulletElementConfig& element) : EnemyBullet(element) {}

    /// Gives the bullet the look that its element asks for.
    void setBulletAttribute(const MonsterBulletElementConfig& element);

    bool getisLaserBullet() const { return mIsLaserBullet; }
    void setisLaserBullet(bool isLaser) { mIsLaserBullet = isLaser; }

    /// Makes this the bullet `shot` of a volley from `source`: its heading, its place and its wait.
    void calculateBulletDirection(Point source, const Volley& volley, Shot shot);

private:
    void becomeLaser();

    bool mIsLaserBullet = false;
};

}  // namespace lw::game
