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
constexpr Point kFunnelPlace{0, -70};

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

}  // namespace

BossLaserBullet::BossLaserBullet(const Setup& setup) : BossWeapon(setup.damage), mSetup(setup) {
    switch (setup.look) {
        case Look::Roar:
            addGlow(2);
            launchRoar();
            break;
        case Look::Wheel:
            addWheel();
            schedule(&BossLaserBullet::launchFromWheel, setup.delayTime);
            break;
        case Look::Rod:
            addGlow(4);
            scheduleOnce(&BossLaserBullet::launchRod, setup.delayTime);
            break;
        case Look::Dart: launchDart(); break;
    }
    scheduleOnce(&BossLaserBullet::destroy, setup.lifeCycle);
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
}

void BossLaserBullet::launchRoar() {
    addRod(throbbing("special_3_2.png", 0.1f, 1.1f, 1.2f, kStretch),
           {0, -kMouthDepth * mLaunchPoint->contentSize().height});
}

void BossLaserBullet::launchFromWheel() {
    const auto pouring = [](const char* frame, float scaleY) {
        constexpr float kNarrow = 0.5f;
        Sprite* sprite = throbbing(frame, 0.08f, kNarrow, 0.7f, scaleY);
        sprite->setScaleX(kNarrow);
        return sprite;
    };
    mLaunchPoint = pouring("special_7_2.png", 1);
    mLaunchPoint->setPosition(kFunnelPlace);
    addChild(mLaunchPoint);
    addRod(pouring("special_7_3.png", kStretch), kFunnelPlace - Point{0, mSetup.offset});
}

void BossLaserBullet::launchRod() {
    mLaunchPoint->setVisible(!mSetup.isHiddenLaunchPoint);
    Sprite* rod = animated(mSetup.look, 2, 0.05f, 5);
    rod->setScaleY(winSize.height / rod->contentSize().height);
    if (mSetup.isRotating) rod->setRotation(mSetup.rotationAngle);
    addRod(rod, {0, -mSetup.offset});
}

void BossLaserBullet::launchDart() {
    addRod(animated(mSetup.look, mSetup.isRotating ? 2 : 3, 0.2f, 2), {});
}

void BossLaserBullet::addRod(Sprite* rod, Point place) {
    mRod = rod;
    rod->setAnchor(mSetup.anchor);
    rod->setPosition(place);
    addChild(rod);
}

/// The pictures are drawn to fit this box: see beams.svg.
Rect BossLaserBullet::coolideRect() const {
    if (!mRod) return {};
    const Size picture = mRod->contentSize();
    const float left = (picture.width * mRod->scaleX() - mSetup.hitSize.width + mSetup.offset) / 4;
    const float foot = -mSetup.offset / 2;
    // Past either end of the picture there is no beam to be seen, so nothing there may hurt.
    const float bottom = std::max(foot, 0.0f);
    const float top = std::min(foot + mSetup.hitSize.height * mRod->scaleY(), picture.height);
    return mRod->toWorld().apply(Rect{left, bottom, mSetup.hitSize.width, top - bottom});
}

}  // namespace lw::game
