/*
 * Assembles a beam from a head, a stretched picture and an impact, and keeps the three in line.
 * `setLength` is where the beam's stretch and the place of the impact change together; `laserHurt`
 * and `laserEffectRestore` both go through it. The rate of hits is held down by a flag that
 * `obtainCollisionState` lowers and a timer raises again.
 */
#include "battle/HeroLaser.h"

#include <algorithm>

#include "core/Log.h"
#include "data/Globals.h"
#include "shell/Animations.h"

namespace lw::game {
namespace {

constexpr int kBeamZOrder = 90;
constexpr int kHeadZOrder = 100;
constexpr int kImpactZOrder = 2000;
// With the anchor at the foot, stretching a beam moves its tip and leaves the muzzle end where it
// is.
constexpr Point kBottomCenter{0.5f, 0};
constexpr float kThrob = 1.2f;
constexpr float kImpactScale = 1.2f;
constexpr float kImpactLead = 0.3f;  // beyond the tip, in heights of the head
constexpr float kAimBelow = 0.25f;   // the target's centre, in heights of the target
constexpr float kStubLength = 0.5f;  // also how far short of its aim a beam stops
/// Four steps. Timers run after the hit tests, so the next hit comes in the fifth: twelve a second.
constexpr float kSecondsBetweenHits = 0.06f;

}  // namespace

HeroLaser::HeroLaser(float scale, int laserId, float damage) : mScale(scale), mLaserDamage(damage) {
    createLaser(laserId);
}

void HeroLaser::createLaser(int laserId) {
    mHead = loopingSprite(formatted("p%d-1.png", laserId), formatted("p%d-%%d.png", laserId), 0.1f, 2);
    mHead->setScale(mScale);
    mHead->setAnchor(kBottomCenter);
    addChild(mHead, kHeadZOrder);

    mBeam = Sprite::createWithFrame(formatted("b%d.png", laserId));
    mBeam->setAnchor(kBottomCenter);
    mBeam->setPositionY(headHeight() / 2);
    mBeam->setScaleX(mScale);
    // The throb has a vertical factor of 1, so it changes the width and leaves the length to
    // `setLength`.
    mBeam->runAction(repeatForever(thereAndBack(scaleBy(0.1f, kThrob, 1))));
    addChild(mBeam, kBeamZOrder);
    mLaserSize = mBeam->contentSize();
    // For a window 800 high and a picture 40 high this is 20.
    mCollisionScale = winSize.height / mLaserSize.height;

    mImpact = HeroLaserExplosionEffect::heroLaserExplosionEffect(laserId);
    mImpact->setScale(mScale * kImpactScale);
    addChild(mImpact, kImpactZOrder);
    // Comes last because it needs the beam, the impact, the picture's size and the scale set
    // above.
    laserEffectRestore();
}

// Does not shrink with the drawn beam, so a beam cut short by one target can still be tested
// against others up the window. It reads the parent's position, so the beam has to be a child by
// then.
Rect HeroLaser::coolideRect() const {
    const float width = mLaserSize.width * mScale;
    return {muzzle().x - width / 2, muzzle().y, width, mLaserSize.height * mCollisionScale};
}

void HeroLaser::laserHurt(Point target, float height, float shareBelow) {
    const float above = muzzle().y - target.y;
    if (above >= -height * shareBelow && above <= height / 2) return setLength(kStubLength);

    // With the muzzle at height 100, a head 40 high and a target 80 high straight above at 600,
    // the aim is 580 and `reach` is 480 - 20 = 460. A picture 46 high gives 10 - 0.5 = 9.5. The
    // clamp keeps a very near target from turning the beam over.
    const float reach = distance(muzzle(), target - Point{0, height * kAimBelow}) - headHeight() / 2;
    setLength(std::max(reach / mLaserSize.height - kStubLength, 0.0f));
}

void HeroLaser::setLength(float length) {
    mBeam->setScaleY(length);
    mImpact->setPositionY(mBeam->position().y + mLaserSize.height * length + headHeight() * kImpactLead);
}

// Meant to be called after a hit; without the pause the beam could deal its damage in every step.
void HeroLaser::obtainCollisionState() {
    mAllowCollision = false;
    scheduleOnce(&HeroLaser::changeLaserState, kSecondsBetweenHits);
}

HeroLaserExplosionEffect::HeroLaserExplosionEffect(int laserId) {
    Sprite* burst =
        loopingSprite(formatted("pHE%d_01.png", laserId), formatted("pHE%d_0%%d.png", laserId), 0.15f, 2);
    burst->setBlend(Blend::Additive);
    addChild(burst);
}

}  // namespace lw::game
