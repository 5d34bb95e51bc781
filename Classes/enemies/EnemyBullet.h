// What the bullets of monsters and of the boss have in common. A bullet may wait hidden for its turn, then
// flies straight at a fixed number of points per step until it leaves the window or is used up on the hero.
#pragma once

#include "battle/UnitSprite.h"
#include "data/MonsterRecords.h"

namespace lw::game {

class EnemyBullet : public UnitSprite {
public:
    void destroy() override { removeFromParent(); }
    Rect coolideRect() const override { return worldBox(); }
    int getObjectsValue() const override { return 1; }

protected:
    explicit EnemyBullet(const MonsterBulletElementConfig& element);

    /// Turns the bullet to `heading` (see Volley.h), and lets it fly at once or after `delayTicks`.
    void launch(float heading, int delayTicks);
    /// The end of the wait.
    virtual void bulletFire();

    void update(float seconds) override;

private:
    void bulletMoving();
    void bCollisionDetection();
    void draw(Renderer& renderer, const DrawState& state) const override;

    Point mVelocity;  // points per step
    int mSpeed;
    int mBulletDamage;
    bool mIsFired = false;
};

}  // namespace lw::game
