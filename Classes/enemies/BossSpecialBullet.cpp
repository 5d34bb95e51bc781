/*
 * Sets up the bar's picture once, with growth and shaking as actions of the picture, while the bar
 * itself moves down in each update that BossWeapon drives. The hit box follows the bar's position
 * and takes only its size from the picture.
 */
#include "enemies/BossSpecialBullet.h"

#include "actions/Actions.h"
#include "core/Log.h"
#include "core/Step.h"

namespace lw::game {

namespace {

/// A tenth more in each step.
constexpr float kFirstScale = 0.1f;
// From 0.1 to a full scale of 1 is nine steps of a tenth.
constexpr float kGrowSeconds = 9.0f / kStepsPerSecond;

constexpr Point kShake{2, 0};
constexpr float kShakeSeconds = 0.1f;

}  // namespace

BossSpecialBullet::BossSpecialBullet(const Setup& setup)
    : BossWeapon(setup.damage, setup.hitSize),
      mFallSpeed(setup.fallSpeed),
      mFullScale(setup.scale),
      mPicture(Sprite::createWithFrame(formatted("special_%d_2.png", static_cast<int>(setup.attack)))) {
    Sprite* picture = mPicture.get();
    picture->setScale(setup.grows ? kFirstScale : setup.scale);
    if (setup.grows) picture->runAction(scaleTo(kGrowSeconds, setup.scale));
    if (setup.shakes) {
        // Only the picture swings, 2 points to either side, so the hit box does not shake.
        picture->runAction(
            repeatForever(sequence(moveTo(kShakeSeconds, -kShake), moveTo(kShakeSeconds, kShake))));
    }
    addChild(picture);
}

void BossSpecialBullet::bBulletMovement() {
    setPositionY(position().y - mFallSpeed);
    if (hasLeftWindow(position())) removeFromParent();
}

}  // namespace lw::game
