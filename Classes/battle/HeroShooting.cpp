// The five heroes' firing patterns, in both forms.
#include <algorithm>

#include "battle/GameLayer.h"
#include "battle/Hero.h"
#include "battle/HeroBullets.h"
#include "battle/HeroDamage.h"
#include "battle/HeroLaser.h"
#include "data/GameConfig.h"
#include "host/Services.h"
#include "services/Random.h"

namespace lw::game {
namespace {

/// What the normal forms fire from one bullet level on. A 0 means that there is no such shot yet.
struct Tier {
    // The rows have to rise in this field and start at 0, or the search in `currentTier` finds the
    // wrong row or steps before the table.
    int fromLevel;
    int pellanBullet;
    int pellanSideBullet;
    float verdaxScale;
    float verdaxSideScale;
    int hunterBullet;  // of Ravok and Tavik
    // A pair is two bullets, one to either side. The rises at 20 and 40 belong with the drops in
    // the homing damage tables, so move them together.
    int homingPairs;
    int kestrinBullet;
};

// clang-format off
constexpr Tier kTiers[] = {
    //    Pellan  Verdax         hunters  Kestrin
    { 0,  1, 0,   0.50f, 0,      1, 0,    1},
    { 1,  1, 4,   0.50f, 0.25f,  1, 1,    2},
    {10,  2, 4,   0.75f, 0.25f,  3, 1,    3},
    {20,  2, 5,   0.75f, 0.50f,  3, 2,    4},
    {30,  3, 5,   1.00f, 0.50f,  4, 2,    5},
    {40,  3, 6,   1.00f, 0.75f,  4, 3,    6},
};
// clang-format on

// Pictures.
constexpr int kHomingBullet = 2;
// `HeroBullets` singles this picture out: it glows, and its height is stretched on release.
constexpr int kPowerHomingBullet = 5;
constexpr int kPowerStraightBullet = 6;
// From Kestrin, this picture makes `HeroBullets` treat the bullet as a sword, with a random turn
// and size and a short life. From Pellan it flies like an ordinary bullet.
constexpr int kPowerBullet = 7;  // Pellan's and Kestrin's
constexpr int kMainBeam = 1;
constexpr int kSideBeam = 2;
constexpr int kPowerBeam = 3;
constexpr int kAnimatedFrames = 4;

// The count has to exceed this, so a volley comes on every eleventh shot, 1.1 s apart at an
// interval of 0.1 s.
constexpr int kFollowThreshold = 10;  // shots between two homing volleys
constexpr int kPowerHomingPairs = 9;
// Measured from the hero, since the beams are the hero's children.
constexpr Point kMainMuzzle{0, 60};
constexpr Point kSideMuzzle{55, 35};
constexpr float kSides[] = {-1, 1};

// How far the transformed hunters' bullets spread before they home: 80 to 278 points aside and 80 to 478 up.
constexpr float kLeastSpread = 80;
constexpr float kSpreadStep = 2;
constexpr int kStepsAside = 100;
constexpr int kStepsUp = 200;

int bulletLevel() {
    return gameConfig().getBulletLevel();
}

/// Null for a bullet level outside 0 to 50, which fires nothing.
const Tier* currentTier() {
    // The same bounds protect the damage tables, which the callers index by the level after this
    // check.
    if (bulletLevel() < 0 || bulletLevel() > GameData::kTopUpgradeLevel) return nullptr;
    // `upper_bound` finds the first row above the level, and the one before it applies: level 15
    // stops at the row for 20 and gets the one for 10. Level 50 runs to the end and gets the last
    // row.
    return std::ranges::upper_bound(kTiers, bulletLevel(), {}, &Tier::fromLevel) - 1;
}

using Region = std::vector<kestrinBulletLocationConfig>;

/// The free slots of a region, or all of them once none is free.
std::vector<kestrinBulletLocationConfig*> obtainAllKestrinDeformationBulletLocation(Region& region) {
    // Nothing in this function frees a slot again, so once all are used the draw goes on over the
    // whole region and places can repeat.
    const bool anyFree = std::ranges::any_of(region, &kestrinBulletLocationConfig::isFree);
    // These point into the region itself, so that the caller can mark a slot as used. They hold
    // only until the region grows or is reassigned.
    std::vector<kestrinBulletLocationConfig*> choices;
    for (kestrinBulletLocationConfig& slot : region) {
        if (slot.isFree || !anyFree) choices.push_back(&slot);
    }
    return choices;
}

/// Uses up one of those. Empty if the region has no slots.
std::optional<Point> randomlyGeneratedOneDeformationBulletLocation(Region& region) {
    const auto choices = obtainAllKestrinDeformationBulletLocation(region);
    if (choices.empty()) return std::nullopt;
    // A draw of 0.7 among five choices gives 3.5, cut to index 3.
    auto* slot = choices[static_cast<std::size_t>(chance().uniform() * static_cast<float>(choices.size()))];
    slot->isFree = false;
    return slot->point;
}

/// The call-back that lets a homing bullet go when it has spread out.
Action* readyToShootCallfunc(HeroBullets* bullet) {
    return call(bullet, &HeroBullets::setIsShoot, true);
}

}  // namespace

// Picks the routine for the form that the hero has at this moment. A change of form takes effect
// with another call, and a routine started earlier is not stopped here.
void Hero::startFiring() {
    struct Routine {
        void (Hero::*shoot)();
        float interval;  // seconds; 0 fires once
    };
    // By hero: the normal form, then the transformed one.
    static constexpr Routine kRoutines[][2] = {
        {{&Hero::pellanShoot, 0.1f}, {&Hero::pellanRegrationShoot, 0.1f}},
        {{&Hero::verdaxShoot, 0}, {&Hero::verdaxRegrationShoot, 0}},
        {{&Hero::RavokShoot, 0.1f}, {&Hero::RavokRegrationShoot, 0.1f}},
        {{&Hero::KestrinShoot, 0.1f}, {&Hero::KestrinTegrationShoot, 0.15f}},
        {{&Hero::tavikShoot, 0.1f}, {&Hero::tavikRegrationShoot, 0.1f}},
    };
    // The rows are found through `indexOf`, so their order has to match the heroes' numbers.
    const Routine& routine = kRoutines[indexOf(mNumber)][gameConfig().getIsRegration() ? 1 : 0];
    if (routine.interval > 0) {
        schedule(routine.shoot, routine.interval);
    } else {
        // Beams stay once they are made, so a repeating timer would pile new ones on the old.
        scheduleOnce(routine.shoot, 0);
    }
}

// The normal forms.

void Hero::pellanShoot() {
    const Tier* tier = currentTier();
    if (!tier) return;
    oneShoot(tier->pellanBullet, PN_BLT_MAIN_DMG[bulletLevel()]);
    if (tier->pellanSideBullet == 0) return;
    // From phase 1 to 11 the right-hand bullet swings from 35 to 85 degrees, and its mirror image
    // from 145 to 95.
    strafeBullet(tier->pellanSideBullet, {.baseAngle = 30, .step = 5, .maxPhase = 11},
                 PN_BLT_SUB_DMG[bulletLevel()]);
}

void Hero::verdaxShoot() {
    const Tier* tier = currentTier();
    if (!tier) return;
    oneLaser(tier->verdaxScale, kMainBeam, VX_BLT_MAIN_DMG[bulletLevel()]);
    if (tier->verdaxSideScale > 0)
        doubleLaser(tier->verdaxSideScale, kSideBeam, VX_BLT_SUB_DMG[bulletLevel()]);
}

void Hero::RavokShoot() {
    hunterShoot(RAVOK_BLT_MAIN_DMG, RAVOK_BLT_SUB_DMG);
}

void Hero::tavikShoot() {
    hunterShoot(TK_BLT_MAIN_DMG, TK_BLT_SUB_DMG);
}

void Hero::hunterShoot(std::span<const float> mainDamage, std::span<const float> homingDamage) {
    const Tier* tier = currentTier();
    if (!tier) return;
    oneShoot(tier->hunterBullet, mainDamage[bulletLevel()]);
    if (tier->homingPairs > 0) followShoot(tier->homingPairs, homingDamage[bulletLevel()]);
}

void Hero::KestrinShoot() {
    if (const Tier* tier = currentTier()) oneShoot(tier->kestrinBullet, KESTRIN_DMG[bulletLevel()]);
}

// The transformed forms, whose damage does not grow with the bullet level.

void Hero::pellanRegrationShoot() {
    constexpr float kDamage = 16.14f;
    // Both sweeps move the same phase, so one volley takes two steps of it. Rising from phase 3,
    // the first fires at 82.5 and 97.5 degrees and the second, at phase 4, at 60 and 120.
    strafeBullet(kPowerBullet, {.baseAngle = 60, .step = 7.5, .maxPhase = 9}, kDamage);
    strafeBullet(kPowerBullet, {.baseAngle = 30, .step = 7.5, .maxPhase = 9}, kDamage);
}

void Hero::verdaxRegrationShoot() {
    constexpr float kMainDamage = 30.23f;
    constexpr float kSideDamage = 10.07f;
    doubleLaser(0.75f, kPowerBeam, kSideDamage);
    oneLaser(1, kPowerBeam, kMainDamage);
}

void Hero::RavokRegrationShoot() {
    // The same number as the last entry of `RAVOK_BLT_MAIN_DMG`, but not read from it, so a change
    // to one does not reach the other.
    constexpr float kMainDamage = 36.47f;
    constexpr float kHomingDamage = 17.23f;
    oneShoot(kPowerStraightBullet, kMainDamage);
    powerFollowShoot(kHomingDamage);
}

void Hero::tavikRegrationShoot() {
    constexpr float kMainDamage = 45.59f;
    constexpr float kHomingDamage = 21.53f;
    oneShoot(kPowerStraightBullet, kMainDamage);
    powerFollowShoot(kHomingDamage);
}

void Hero::KestrinTegrationShoot() {
    constexpr float kDamage = 65.39f;
    // At most one sword per region. A sword lasts 0.2 s and the volleys are 0.15 s apart, so two
    // volleys overlap for a moment and up to eight swords can stand at once.
    for (auto* region :
         {&gamelayer->mKestrinBulletLocationVector1, &gamelayer->mKestrinBulletLocationVector2,
          &gamelayer->mKestrinBulletLocationVector3, &gamelayer->mKestrinBulletLocationVector4}) {
        const std::optional<Point> slot = randomlyGeneratedOneDeformationBulletLocation(*region);
        if (!slot) continue;
        createNomalBullet({.hero = mNumber,
                           .bulletId = kPowerBullet,
                           .frames = kAnimatedFrames,
                           .moveType = BulletMoveType::Standing,
                           .damage = kDamage},
                          *slot);
    }
}

// Volleys.

void Hero::oneShoot(int bulletId, float damage) {
    // Starts half the hero's height above the hero's position, while sweeps and homing bullets
    // start at the position itself.
    createNomalBullet(
        {.hero = mNumber, .bulletId = bulletId, .moveType = BulletMoveType::Straight, .damage = damage},
        position() + Point{0, getHeroHeight() / 2});
}

// Fires a mirrored pair at the current phase and then moves the phase on. The phase outlives the
// call and is shared by all the sweeps, so the angle of a shot depends on those before it.
void Hero::strafeBullet(int bulletId, const Sweep& sweep, float damage) {
    const double right = sweep.baseAngle + mStrafePhase * sweep.step;
    for (const double angle : {right, 180 - right}) {
        createNomalBullet({.hero = mNumber,
                           .bulletId = bulletId,
                           .moveType = BulletMoveType::Angled,
                           .damage = damage,
                           .angle = angle},
                          position());
    }

    // The sweep lingers for one shot at its top, and turns back up at phase 1.
    if (!mStrafeRising) {
        // The fall ends on exactly 1, so it has to begin above that; it begins at `maxPhase` or
        // higher. With a top of 11 the phases run 10, 11, 11, 10 and later 2, 1, 2.
        mStrafeRising = --mStrafePhase == 1;
    } else if (mStrafePhase < sweep.maxPhase) {
        ++mStrafePhase;
    } else {
        // A phase of 10 or 11 left by the normal form is already past the 9 of the power sweeps,
        // so a rising sweep turns down here after one shot.
        mStrafeRising = false;
    }
}

// Counts as it answers, so ask it once per shot. Both forms use the same count, which carries over
// from one to the other.
bool Hero::isFollowShotDue() {
    if (++mFollowCount <= kFollowThreshold) return false;
    mFollowCount = 0;
    return true;
}

void Hero::followShoot(int pairs, float damage) {
    constexpr Point kFirstPair{70, 10};
    constexpr Point kNextPair{30, -10};
    if (!isFollowShotDue()) return;
    for (int pair = 0; pair < pairs; ++pair) {
        // Later pairs spread wider and lower: (70, 10), (100, 0) and (130, -10) from the hero,
        // each mirrored to the left.
        const Point offset = kFirstPair + kNextPair * static_cast<float>(pair);
        for (const float side : kSides)
            createFollowBullet(position() + Point{offset.x * side, offset.y}, damage);
    }
}

void Hero::powerFollowShoot(float damage) {
    if (!isFollowShotDue()) return;
    for (int pair = 0; pair < kPowerHomingPairs; ++pair) {
        createPowerFollowBullet(damage, 1);
        createPowerFollowBullet(damage, -1);
    }
}

void Hero::oneLaser(float scale, int picture, float damage) {
    createLaserBullet(scale, kMainMuzzle, picture, damage);
}

void Hero::doubleLaser(float scale, int picture, float damage) {
    for (const float side : kSides)
        createLaserBullet(scale, {kSideMuzzle.x * side, kSideMuzzle.y}, picture, damage);
}

// Single shots.

HeroBullets* Hero::placeBullet(const HeroBullets::Setup& setup, Point from) {
    HeroBullets* bullet = HeroBullets::create(setup);
    bullet->setPosition(from);
    // The bullet hangs on the batch node and not on the hero, so it does not follow the hero after
    // the shot. It is not shooting yet, which lets the caller give it actions first.
    mCollisionLayer->heroBatchNode()->addChild(bullet, HeroBullets::getBulletZOrder(),
                                               HeroBullets::getBulletTag());
    return bullet;
}

void Hero::createNomalBullet(const HeroBullets::Setup& setup, Point from) {
    placeBullet(setup, from)->setIsShoot(true);
}

// The bullet spreads for 0.6 s without hitting anything and homes once the callback sets it
// shooting. `spreadTo` is a fixed point worked out at the shot, so later moves of the hero do not
// shift it.
void Hero::createFollowBullet(Point spreadTo, float damage) {
    HeroBullets* bullet = placeBullet({.hero = mNumber,
                                       .bulletId = kHomingBullet,
                                       .frames = kAnimatedFrames,
                                       .moveType = BulletMoveType::Homing,
                                       .damage = damage},
                                      position());
    bullet->runAction(sequence(moveTo(0.6f, spreadTo), readyToShootCallfunc(bullet)));
}

void Hero::createPowerFollowBullet(float damage, float side) {
    // A draw of 0.7 gives 8.5, cut to 8, for a scale of 0.8.
    const float scale = std::trunc(5 + 5 * chance().uniform()) * 0.1f;  // 0.5 to 0.9
    const auto reach = [](int steps) {
        return kLeastSpread + kSpreadStep * static_cast<float>(chance().below(steps));
    };
    // Two separate draws, so the distance aside and the height vary independently; `side` only
    // mirrors the first.
    const Point spread{side * reach(kStepsAside), reach(kStepsUp)};
    HeroBullets* bullet = placeBullet({.hero = mNumber,
                                       .bulletId = kPowerHomingBullet,
                                       .scale = scale,
                                       .moveType = BulletMoveType::Homing,
                                       .damage = damage},
                                      position());
    bullet->runAction(repeatForever(rotateBy(0.2f, 1)));
    zoomOutAndInRF(bullet, 0.2f, 0.9f);
    // Unlike the `moveTo` of the normal homing shot, this path is relative to the bullet's start,
    // hence the empty first point. It takes 1 s, and after a further 0.5 s of waiting the bullet
    // homes.
    bullet->runAction(
        sequence(cardinalSplineBy(1, {{}, spread}, 1), delay(0.5f), readyToShootCallfunc(bullet)));
}

// The beam becomes a child of the hero, so `muzzle` is an offset and the beam moves along. Its hit
// box and `laserHurt` read the parent's position, so neither can be used before `addChild`.
void Hero::createLaserBullet(float scale, Point muzzle, int picture, float damage) {
    HeroLaser* laser = HeroLaser::create(scale, picture, damage);
    laser->setIsThunder(picture == kPowerBeam);
    laser->setPosition(muzzle);
    mHeroLaserArray->add(laser);
    addChild(laser, HeroLaser::getHeroLaserZOrder(), HeroLaser::getHeroLaserTag());
}

}  // namespace lw::game
