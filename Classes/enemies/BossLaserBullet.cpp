#include "enemies/BossLaserBullet.h"

#include <algorithm>

#include "core/Log.h"
#include "data/Globals.h"
#include "shell/Animations.h"

namespace lw::game {

namespace {

constexpr int kGlowZOrder = 2;
/// A roar and a wheel's beam are short pictures stretched this many times.
constexpr float kStretch = 30;
/// How far down its glow a roar begins.
constexpr float kMouthDepth = 0.26f;
constexpr float kFunnelY = -70;
constexpr float kSpoutWidth = 0.6f;
constexpr float kAimLineWidth = 6;
constexpr int kAimLineOpacity = 170;

/// The frames "special_<look>_<series>01.png" onwards, for ever.
Sprite* animated(BossLaserBullet::Look look, int series, float secondsPerFrame, int frameCount) {
    const std::string pattern = formatted("special_%d_%d0%%d.png", static_cast<int>(look), series);
    return loopingSprite(formatted(pattern, 1), pattern, secondsPerFrame, frameCount);
}

/// A picture whose width swings between two scales.
Sprite* throbbing(const char* frame, float seconds, float narrow, float wide, float scaleY) {
    Sprite* sprite = Sprite::createWithFrame(frame);
    sprite->setScaleY(scaleY);
    sprite->runAction(
        repeatForever(sequence(scaleTo(seconds, narrow, scaleY), scaleTo(seconds, wide, scaleY))));
    return sprite;
}

/// What comes out of the wheel.
Sprite* pouring(const char* frame, float scaleY) {
    constexpr float kNarrow = 0.5f;
    Sprite* sprite = throbbing(frame, 0.08f, kNarrow, 0.7f, scaleY);
    sprite->setScaleX(kNarrow);
    return sprite;
}

}  // namespace

BossLaserBullet::BossLaserBullet(const Setup& setup)
    : BossWeapon(setup.damage, setup.hitSize), mSetup(setup) {}

void BossLaserBullet::onEnter() {
    BossWeapon::onEnter();
    switch (mSetup.look) {
        case Look::Roar:
            addGlow(2);
            launchRoar();
            break;
        case Look::Wheel:
            addWheel();
            aimWith(makeWheelRod());
            schedule(&BossLaserBullet::launchFromWheel, mSetup.delayTime);
            break;
        case Look::Rod:
            addGlow(4);
            aimWith(makeLongRod());
            scheduleOnce(&BossLaserBullet::launchRod, mSetup.delayTime);
            break;
        case Look::Dart: launchDart(); break;
    }
    scheduleOnce(&BossLaserBullet::endOfLife, mSetup.lifeCycle);
}

void BossLaserBullet::addGlow(int frameCount) {
    mLaunchPoint = animated(mSetup.look, 1, 0.1f, frameCount);
    mLaunchPoint->setAnchor({0.5f, 1});
    addChild(mLaunchPoint, kGlowZOrder);
}

void BossLaserBullet::addWheel() {
    Sprite* wheel = Sprite::createWithFrame("special_7_1.png");
    wheel->setScale(0.5f);
    wheel->runAction(repeatForever(rotateBy(0.1f, 25)));
    addChild(wheel);
    // The spout is metal: it holds still, and the warning and then the beam come from its mouth.
    mLaunchPoint = Sprite::createWithFrame("special_7_2.png");
    mLaunchPoint->setScaleX(kSpoutWidth);
    mLaunchPoint->setPositionY(kFunnelY);
    addChild(mLaunchPoint);
}

void BossLaserBullet::launchRoar() {
    Sprite* rod = throbbing("special_3_2.png", 0.1f, 1.1f, 1.2f, kStretch);
    rod->setPositionY(-kMouthDepth * mLaunchPoint->contentSize().height);
    addRod(rod);
}

void BossLaserBullet::launchFromWheel() {
    addRod(makeWheelRod());
}

void BossLaserBullet::launchRod() {
    mLaunchPoint->setVisible(!mSetup.isHiddenLaunchPoint);
    addRod(makeLongRod());
}

void BossLaserBullet::launchDart() {
    addRod(animated(mSetup.look, mSetup.isRotating ? 2 : 3, 0.2f, 2));
}

Sprite* BossLaserBullet::makeWheelRod() const {
    Sprite* rod = pouring("special_7_3.png", kStretch);
    rod->setPositionY(kFunnelY - mSetup.offset);
    return rod;
}

Sprite* BossLaserBullet::makeLongRod() const {
    Sprite* rod = animated(mSetup.look, 2, 0.05f, 5);
    rod->setScaleY(winSize.height / rod->contentSize().height);
    if (mSetup.isRotating) rod->setRotation(mSetup.rotationAngle);
    rod->setPositionY(-mSetup.offset);
    return rod;
}

/// Shows `rod` as a harmless thread. A launch point may lie under the HUD, and does not show which way its
/// beam will go.
void BossLaserBullet::aimWith(Sprite* rod) {
    mAimLine = rod;
    rod->stopAllActions();
    rod->setAnchor(mSetup.anchor);
    rod->setScaleX(kAimLineWidth / rod->contentSize().width);
    rod->setOpacity(kAimLineOpacity);
    addChild(rod, -1);
}

void BossLaserBullet::addRod(Sprite* rod) {
    if (mAimLine) mAimLine->removeFromParent();
    mRod = rod;
    rod->setAnchor(mSetup.anchor);
    addChild(rod);
}

/// The pictures are drawn to fit this box: see beams.svg.
Rect BossLaserBullet::coolideRect() const {
    if (!mRod) return {};
    const Size picture = mRod->contentSize();
    const float left = (picture.width * mRod->scaleX() - getBCollisionWidth() + mSetup.offset) / 4;
    const float foot = -mSetup.offset / 2;
    // Past either end of the picture there is no beam to be seen, so nothing there may hurt.
    const float bottom = std::max(foot, 0.0f);
    const float top = std::min(foot + getBCollisionHeight() * mRod->scaleY(), picture.height);
    return mRod->toWorld().apply(Rect{left, bottom, getBCollisionWidth(), top - bottom});
}

}  // namespace lw::game
