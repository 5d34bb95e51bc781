/*
 * Carries one bullet from its picture to its last hit. The constructor builds the sprite and
 * schedules `update`, which returns at once until `setIsShoot` lets it run. From then on a step
 * moves the bullet, checks the edges, refreshes the window quarters it touches and tests the
 * monsters before the boss, so both tests see the new position. `mIsActive` decides whether a hit
 * still counts: a Kestrin sword loses it at its first hit, while other bullets leave their parent
 * and keep it.
 */
#include "battle/HeroBullets.h"

#include "battle/GameLayer.h"
#include "battle/HeroDamage.h"
#include "core/Log.h"
#include "enemies/Boss.h"
#include "enemies/EnemyRules.h"
#include "enemies/Monster.h"
#include "host/Services.h"
#include "services/Random.h"
#include "shell/Animations.h"

namespace lw::game {
namespace {

// Points per step.
constexpr float kStraightSpeed = 35;
constexpr float kHomingSpeed = 20;
constexpr float kAngledSpeed = 12;

constexpr float kFrameSeconds = 0.1f;
constexpr int kStretchedId = 5;
constexpr float kStretch = 1.5f;
constexpr int kGlowingIds[] = {5, 6};
constexpr int kSwordId = 7;
constexpr float kSwordSeconds = 0.2f;
/// A monster nearer than this to the left or the bottom edge is not steered at.
constexpr float kTargetMargin = 10;
/// To either side of the origin, and above it.
constexpr Size kPreviewReach{160, 330};

}  // namespace

HeroBullets::HeroBullets(const Setup& setup) : mSetup(setup) {
    bulletCreate();
    scheduleUpdate();
}

void HeroBullets::bulletCreate() {
    // The doubled percent sign survives this pass, so the result is itself a pattern: bullet 2
    // gives a name ending in `_b2_%d.png`, and the next line fills in the 1.
    const std::string frames = formatted("%s_b%d_%%d.png", nameOf(mSetup.hero), mSetup.bulletId);
    setFrame(formatted(frames, 1));
    if (mSetup.frames > 1) runAction(repeatForever(playFrames(frames, kFrameSeconds, mSetup.frames)));
    if (std::ranges::count(kGlowingIds, mSetup.bulletId) > 0) setBlend(Blend::Additive);
    setBulletWidth(static_cast<int>(contentSize().width));
    setBulletHeight(static_cast<int>(contentSize().height));

    if (isKestrinSword()) {
        setRotation(chance().uniform() * 360);
        setScale(static_cast<float>(chance().lrand48() % 11 + 10) / 10);  // 1.0 to 2.0
        scheduleOnce(&HeroBullets::removeKestrinBullet, kSwordSeconds);
    } else {
        setScale(mSetup.scale);
        // Rotation 0 points up and grows clockwise, while the angle grows anticlockwise from the
        // right: 30 degrees becomes 60, and its mirror image 150 becomes -60.
        if (mSetup.moveType == BulletMoveType::Angled) setRotation(90 - static_cast<float>(mSetup.angle));
    }
}

Rect HeroBullets::coolideRect() const {
    return toWorld().apply(Rect::of({static_cast<float>(mBulletWidth), static_cast<float>(mBulletHeight)}));
}

// The vertical scale of picture 5 is set to 1.5 outright, not multiplied, so the scale from the
// setup no longer counts in that direction.
void HeroBullets::setIsShoot(bool shooting) {
    mIsShooting = shooting;
    if (mSetup.bulletId == kStretchedId) setScaleY(kStretch);
}

bool HeroBullets::isKestrinSword() const {
    return mSetup.hero == HeroNumber::Kestrin && mSetup.bulletId == kSwordId;
}

void HeroBullets::destroy() {
    if (isKestrinSword()) {
        mIsActive = false;
    } else {
        removeFromParent();  // still active: it hurts all that it overlaps in this step
    }
}

void HeroBullets::removeKestrinBullet() {
    removeFromParent();
    mIsActive = false;
}

void HeroBullets::update(float /*seconds*/) {
    if (!mIsShooting) return;
    move();
    if (isOutOfBounds()) destroy();
    switchBulletQuadrant();
    collisionDetectionWithMonsters();
    collisionDetectionWithBoss();
}

void HeroBullets::move() {
    switch (mSetup.moveType) {
        case BulletMoveType::Straight: moveTypeLine(); break;
        case BulletMoveType::Homing: moveTypeFollow(); break;
        case BulletMoveType::Angled: moveTypedDflection(); break;
        case BulletMoveType::Standing: break;
    }
    setPosition(position() + mVelocity);
}

void HeroBullets::moveTypeLine() {
    mVelocity = {0, kStraightSpeed};
}

void HeroBullets::moveTypedDflection() {
    const float angle = toRadians(static_cast<float>(mSetup.angle));
    mVelocity = Point{std::cos(angle), std::sin(angle)} * kAngledSpeed;
}

// A bullet picks a monster until it has one or has aimed once. That monster comes before the boss, and when
// it is gone the bullet flies on as it was.
void HeroBullets::moveTypeFollow() {
    if (!mHasAimed) {
        mVelocity = {0, kHomingSpeed};
        // A null pick is not final: unless the boss is aimed at below, the next step draws again.
        if (!mTarget) mTarget = TargetBulletGet();
    }
    if (mBoss && mBoss->isActive()) aimAt(mBoss->position());
    if (mBoss && mBoss->isHpOut()) removeFromParent();

    // The list is asked first, so a target that is null or has left it is not dereferenced.
    if (!mMonsterArary->contains(mTarget) || !mTarget->isActive()) return;
    const Point target = mTarget->position();
    if (target.x > kTargetMargin && target.y > kTargetMargin) aimAt(target);
}

Monster* HeroBullets::TargetBulletGet() const {
    if (mMonsterArary->empty()) return nullptr;
    Monster* monster = mMonsterArary->at(chance().below(static_cast<int>(mMonsterArary->size())));
    return monster->isActive() ? monster : nullptr;
}

void HeroBullets::aimAt(Point point) {
    mHasAimed = true;
    const Point gap = point - position();
    const float length = gap.length();
    // Already on the spot: there is no direction to work out and the division below would be by
    // zero, so the old velocity stays.
    if (length == 0) return;
    // With x before y, atan2 measures clockwise from straight up: a gap of (30, 40) has length 50,
    // turns the bullet by about 37 degrees and gives a velocity of (12, 16).
    setRotation(std::atan2(gap.x, gap.y) / toRadians(1));
    mVelocity = gap * (kHomingSpeed / length);
}

bool HeroBullets::isOutOfBounds() const {
    const auto [x, y] = position();
    if (mSetup.isPreview) return y >= kPreviewReach.height || std::abs(x) >= kPreviewReach.width;
    const float reach = static_cast<float>(mBulletWidth) / 2;
    // With a width of 25 `reach` is 12.5, so the left limit is -12 and the right one lies 12.5
    // beyond the window.
    return y >= winSize.height || x <= -std::trunc(reach) || x >= winSize.width + reach;
}

void HeroBullets::switchBulletQuadrant() {
    mQuarters.refresh(position(), contentSize(), winSize);
}

void HeroBullets::collisionDetectionWithMonsters() {
    std::optional<Rect> box;  // most bullets share a quarter with no monster, and never need it
    for (Monster* monster : *mMonsterArary) {
        if (!mQuarters.sharesAnyWith(monster->quarters())) continue;
        if (!box) box = coolideRect();
        // `mIsActive` is asked again for each monster because a sword goes inactive at its first
        // hit, inside this loop.
        if (!mIsActive || !monster->isActive() || !box->intersects(monster->coolideRect())) continue;

        monster->setHP(hpAfterHit(monster->getHP(), mSetup.damage, gamelayer->mDamageBonus));
        monster->hurtExplode(*this);
        // The monster was active just before the hit, so being inactive now means that this bullet
        // killed it, and the kill is credited once.
        if (!monster->isActive()) gamelayer->creditKill(*monster);
        destroy();
    }
}

void HeroBullets::collisionDetectionWithBoss() {
    // A bullet that has just hit a monster can get here still active and hurt the boss in the same
    // step; a sword cannot.
    if (!mIsActive || isBossOut() || !GameLayer::collide(this, mBoss)) return;
    mBoss->setBHp(hpAfterHit(mBoss->getBHp(), mSetup.damage));
    mBoss->hurtExplode(*this);
    destroy();
}

}  // namespace lw::game
