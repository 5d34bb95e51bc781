/*
 * Takes a bomb through flight, wait and blast, each stage starting the next: throwAt ends in
 * readyBlast, which leads to explosionAnimation at once or after a fuse, and the blast's last
 * action destroys the bomb. The two sprites mark the stage, as mBlastSprite stays null until the
 * burst and coolideRect depends on it. The bomb must be in place before throwAt, which measures
 * the way from its current position.
 */
#include "enemies/ExplosionBullets.h"

#include <algorithm>
#include <cmath>

#include "battle/CollisionLayer.h"
#include "battle/GameLayer.h"
#include "core/Log.h"
#include "data/Globals.h"
#include "enemies/MonsterBullet.h"
#include "shell/Animations.h"

namespace lw::game {

namespace {

constexpr int kSmallKind = 8;
/// Flies as a small copy of its blast, and bursts on arrival.
constexpr int kImpactKind = 9;

// The numbers in the frame names.
constexpr int kImpactFrame = 1;
constexpr int kLandingFrame = 2;
constexpr int kRayFrame = 2;
constexpr int kSmallBlastFrame = 2;
constexpr int kBlastFrame = 3;
constexpr int kFirstBombFrame = 101;

// These run from number 101, the picture the bomb is created with.
constexpr int kBombFrames = 4;
constexpr float kBombFrameSeconds = 0.1f;

constexpr float kFlightSpeed = 1000;  // points per second, on average
// Easing changes the speed along the way but not the duration, which is why the flight speed is an
// average.
constexpr float kFlightEasing = 2;
constexpr float kImpactFlightSeconds = 0.5f;
constexpr float kImpactFlightScale = 0.3f;
constexpr float kFuseSeconds = 1.5f;
constexpr int kRays = 5;
constexpr float kRaySeconds = 1;
constexpr float kBlastSeconds = 0.3f;

int blastFrameOf(int kind) {
    if (kind == kImpactKind) return kImpactFrame;
    return kind == kSmallKind ? kSmallBlastFrame : kBlastFrame;
}

Action* fadeAtScale(float seconds, float scale) {
    return spawn(scaleTo(seconds, scale), fadeOut(seconds));
}

}  // namespace

ExplosionBullets::ExplosionBullets(const Setup& setup)
    : BossWeapon(setup.damage, {setup.size, setup.size}), mSetup(setup) {
    if (setup.kind == kImpactKind) {
        mBombSprite = Sprite::createWithFrame(frameName(kImpactFrame));
        mBombSprite->setScale(kImpactFlightScale);
    } else {
        mBombSprite = Sprite::createWithFrame(frameName(kFirstBombFrame));
        launchBomb();
    }
    addChild(mBombSprite);
}

void ExplosionBullets::launchBomb() {
    // The doubled percent sign survives this formatting: kind 5 gives special_5_10%d.png, and
    // playFrames fills in the rest.
    const std::string pattern = formatted("special_%d_10%%d.png", mSetup.kind);
    mBombSprite->runAction(repeatForever(playFrames(pattern, kBombFrameSeconds, kBombFrames)));
}

std::string ExplosionBullets::frameName(int number) const {
    return formatted("special_%d_%d.png", mSetup.kind, number);
}

Rect ExplosionBullets::coolideRect() const {
    if (!mBlastSprite) return {};
    // The blast starts at scale 0.5 with half the box and reaches the full box at 1. A pop up to
    // 1.3 enlarges only the picture, while one down to 0.8 shrinks the box too.
    return boxAroundPosition(std::min(mBlastSprite->scaleX(), 1.0f));
}

void ExplosionBullets::throwAt(Point target) {
    const Point way = target - position();
    if (mSetup.kind == kImpactKind) markLanding(way);
    // A way of 500 points takes half a second, but the impact kind takes that long over any
    // distance.
    const float seconds = mSetup.kind == kImpactKind ? kImpactFlightSeconds : way.length() / kFlightSpeed;
    runAction(
        sequence(easeIn(moveBy(seconds, way), kFlightEasing), call(this, &ExplosionBullets::readyBlast)));
}

/// A bomb without a fuse would give no warning. Its mark undoes the bomb's motion, and so lies still.
void ExplosionBullets::markLanding(Point way) {
    Sprite* mark = Sprite::createWithFrame(frameName(kLandingFrame));
    mark->setPosition(way);
    // Duration and easing must match those of the flight in throwAt. When the bomb has covered a
    // quarter of the way, the mark has gone back a quarter, and the two still add up to the
    // target.
    mark->runAction(easeIn(moveBy(kImpactFlightSeconds, -way), kFlightEasing));
    addChild(mark, -1);
}

void ExplosionBullets::readyBlast() {
    if (mSetup.flash) addRays();
    if (mSetup.kind == kImpactKind) {
        explosionAnimation();
    } else {
        // The rays take 1 second to grow, so they are at full length half a second before this
        // fuse ends.
        scheduleOnce(&ExplosionBullets::explosionAnimation, kFuseSeconds);
    }
}

void ExplosionBullets::addRays() {
    const Size bomb = mBombSprite->contentSize();
    for (int i = 1; i <= kRays; ++i) {
        // The rays stand 72 degrees apart. The first, at 72, is rotated by 18, because rotation
        // runs clockwise from upright while the angle runs anticlockwise from the right.
        const float degrees = 360.0f / kRays * static_cast<float>(i);
        const float radians = static_cast<float>(degrees * kRoughPi / 180);
        Sprite* ray = Sprite::createWithFrame(frameName(kRayFrame));
        ray->setAnchor({0.5f, 0});
        ray->setRotation(90 - degrees);
        ray->setPosition(bomb.center() +
                         Point{std::cos(radians) * bomb.width / 4, std::sin(radians) * bomb.height / 4});
        ray->setScaleY(0.1f);
        ray->runAction(scaleTo(kRaySeconds, 1));
        // As children of the bomb's picture, the rays disappear with it at the burst.
        mBombSprite->addChild(ray);
    }
}

void ExplosionBullets::explosionAnimation() {
    // The member becomes null first, while the returned pointer keeps the sprite alive through its
    // removal.
    std::exchange(mBombSprite, nullptr)->removeFromParent();
    mBlastSprite = Sprite::createWithFrame(frameName(blastFrameOf(mSetup.kind)));
    Sprite* blast = mBlastSprite.get();
    blast->setScale(0.5f);
    addChild(blast);

    // The blast is the receiver: the bomb owns it, and must not be owned by it in turn.
    Action* pop = getSinceDetonation() ? sequence(call(blast, [this] { obtainBulletGroupInformation(); }),
                                                  fadeAtScale(0.08f, 0.8f))
                                       : fadeAtScale(0.15f, 1.3f);
    blast->runAction(
        sequence(scaleTo(kBlastSeconds, 1), pop, call(blast, [this] { removeExplosionEffect(); })));
}

void ExplosionBullets::obtainBulletGroupInformation() {
    mRing.obtainBulletPackageData(gamelayer->mMonsterBulletBGConfigVector, kRingPackage);
    obtainBulletInformation();
    madeExplosionBullets();
}

void ExplosionBullets::obtainBulletInformation() {
    mRing.obtainBulletElementData(gamelayer->mMonsterBulletElementConfigVector);
}

void ExplosionBullets::madeExplosionBullets() {
    mRing.forEachShot([this](Shot shot) {
        MonsterBullet* bullet = MonsterBullet::create(mRing.element);
        bullet->calculateBulletDirection(position(), mRing, shot);
        bullet->setPosition(position());
        // The bullets belong to the collision layer and not to the bomb, so they fly on after it
        // is destroyed.
        gamelayer->mCollisionLayer->monsterBulletBatchNode()->addChild(bullet);
    });
}

}  // namespace lw::game
