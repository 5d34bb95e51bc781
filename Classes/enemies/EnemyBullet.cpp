/*
 * Turns a heading into a velocity once, in launch, and then adds it to the position in each
 * update. A waiting bullet neither moves nor hits until bulletFire releases it.
 */
#include "enemies/EnemyBullet.h"

#include <cmath>

#include "core/Log.h"
#include "enemies/EnemyRules.h"
#include "enemies/Volley.h"

namespace lw::game {

EnemyBullet::EnemyBullet(const MonsterBulletElementConfig& element)
    : mSpeed(element.speed), mBulletDamage(element.damage) {
    setFrame(formatted("monster_bullet_Number%d_1.png", element.picID));
    scheduleUpdate();
}

void EnemyBullet::launch(float heading, int delayTicks) {
    const double radians = heading * kRoughPi / 180;
    mVelocity = {static_cast<float>(std::cos(radians) * mSpeed),
                 static_cast<float>(std::sin(radians) * mSpeed)};
    // Heading -90 gives rotation 0 and flies down, as the picture is drawn; heading 90 gives -180
    // and flies up.
    setRotation(-heading - 90);  // the pictures point down

    mIsFired = delayTicks == 0;
    setVisible(mIsFired);
    // A delay of 3 ticks is a wait of 0.3 seconds.
    if (!mIsFired) scheduleOnce(&EnemyBullet::bulletFire, static_cast<float>(delayTicks) * kTick);
}

void EnemyBullet::bulletFire() {
    mIsFired = true;
    setVisible(true);
}

void EnemyBullet::update(float /*seconds*/) {
    if (!mIsFired) return;
    bulletMoving();
    // The move may just have removed the bullet, and one that has left must not strike.
    if (parent()) bCollisionDetection();
}

void EnemyBullet::bulletMoving() {
    setPosition(position() + mVelocity);
    if (hasLeftWindow(position())) destroy();
}

void EnemyBullet::bCollisionDetection() {
    if (strikeHero(coolideRect(), mBulletDamage)) destroy();
}

void EnemyBullet::draw(Renderer& renderer, const DrawState& state) const {
    Sprite::draw(renderer, state);
    outlineHitBox(renderer, *this);
}

}  // namespace lw::game
