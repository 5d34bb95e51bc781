/*
 * Carries out one special attack of the boss, starting when the node enters the scene. The
 * attack's id picks a launch step, which a timer repeats until the duration is over; the two
 * teleporting attacks instead chain actions on the boss's body and count their rounds. Spots are
 * drawn from the battle's location tables, and warnings, bars and bombs are added to the battle
 * itself, so they are not children of this node. The endings meet in stopMaking, and update checks
 * every frame whether isBossOut() calls for one early.
 */
#include "enemies/MadeBossSpecialBullet.h"

#include <algorithm>

#include "battle/GameLayer.h"
#include "core/Log.h"
#include "data/GameConfig.h"
#include "data/Globals.h"
#include "enemies/Boss.h"
#include "enemies/BossSpecialBullet.h"
#include "enemies/DrawWithoutRepeats.h"
#include "enemies/ExplosionBullets.h"
#include "enemies/Grid.h"
#include "shell/Animations.h"

namespace lw::game {

namespace {

using enum SpecialAttack;
using Self = MadeBossSpecialBullet;

constexpr float kTeleportSeconds = 0.6f;
constexpr float kRoarPauseSeconds = 1;

// Adds up with kHoopFromBall: for a boss at y 600 the ball hangs at 500, and the hoops are
// released at 450.
constexpr Point kBallFromBoss{0, -100};
constexpr float kBallScale = 1.5f;
constexpr Point kHoopFromBall{0, -50};
constexpr float kHoopInterval = 0.08f;
// Leaves room for six hoop intervals of 0.08 s in each round.
constexpr float kImprisonSeconds = 0.5f;

constexpr Point kMarkerFromSpot{10, -20};

// Must have a row for every attack that reaches madeSpecialBullet, which uses the search result
// without checking for the end. Those are Imprison through shedHoop, and the two waves through
// removeExplosionEffect.
constexpr BossSpecialBullet::Setup kBars[] = {
    {.attack = Imprison, .grows = true, .damage = 1, .hitSize = {180, 50}, .fallSpeed = 15},
    {.attack = ShockWave, .shakes = true, .grows = true, .damage = 4, .hitSize = {45, 200}, .fallSpeed = 20},
    {.attack = SpearWave, .shakes = true, .scale = 0.8f, .damage = 4, .hitSize = {64, 280}, .fallSpeed = 20},
};

struct BombAttack {
    SpecialAttack attack;
    ExplosionBullets::Setup bomb;
};

// The same holds here for launchExplosionBullets: each attack that onEnter starts with it needs
// its row.
constexpr BombAttack kBombs[] = {
    {FlashBombs, {.kind = 4, .flash = true, .damage = 4, .size = 190}},
    {OtherFlashBombs, {.kind = 5, .flash = true, .damage = 4, .size = 190}},
    {SmallBombs, {.kind = 8, .damage = 5, .size = 150}},
    {ImpactBombs, {.kind = 9, .damage = 5, .size = 180}},
    {RingBombs, {.kind = 4, .damage = 4, .size = 180, .ring = true}},
};

// The table is not const because the draw keeps its isFree marks in it. If nothing can be drawn,
// the middle of the window serves as the spot.
Point pickSpot(std::vector<LocationConfig>& table) {
    const Point* cell = drawWithoutRepeats(table, &LocationConfig::point, &LocationConfig::isFree,
                                           [](const LocationConfig&) { return true; });
    return cell ? kFineGrid.toPoints(*cell) : winSize.center();
}

}  // namespace

MadeBossSpecialBullet::MadeBossSpecialBullet(const BossSpecialAttackConfig& attack)
    : mSpecialAttackId(SpecialAttack{attack.SpecialAttackId}),
      mDuration(static_cast<float>(attack.duration)),
      mSpecialAttackNum(attack.SpecialAttackNum) {
    // Only the watch on the boss starts here; the launch steps add sprites to the battle and wait
    // for onEnter.
    scheduleUpdate();
}

void MadeBossSpecialBullet::onEnter() {
    Node::onEnter();
    switch (mSpecialAttackId) {
        case Imprison: return prepareLaunchImprisonAttack();
        case TeleportLaser: return prepareLightenOut();
        case ShockWave:
        case SpearWave: return keepUp(&Self::explosionLaunchPoint, 0.4f);
        case FlashBombs:
        case OtherFlashBombs: return keepUp(&Self::launchExplosionBullets, 0.5f);
        case SmallBombs:
        case ImpactBombs: return keepUp(&Self::launchExplosionBullets, 0.4f);
        case RingBombs: return keepUp(&Self::launchExplosionBullets, 1);
        // Does not use mDuration: this attack lasts as long as there are spots left in its table.
        case LaserArc: return schedule(&Self::launchArcLaserBullet, 0.5f);
        case LaserRain: return keepUp(&Self::launchLaser, 0.5f);
        case GrandCross: return keepUp(&Self::crossLaserAccumulator, 1.5f);
        case SmallCross: return keepUp(&Self::launchSmallCrossBullet, 1.5f);
        // Places its beams once; the rest of the duration only holds the boss.
        case DoubleCross: launchDoubleCrossLaserBullet(); return scheduleOnce(&Self::stopMaking, mDuration);
    }
}

/// Runs `step` now and at every interval, until the attack's time is up.
void MadeBossSpecialBullet::keepUp(Step step, float interval) {
    (this->*step)();
    // The step has already run once, so an interval of 0.5 and a duration of 1.8 give steps at 0,
    // 0.5, 1 and 1.5 s before the stop.
    schedule(step, interval);
    scheduleOnce(&Self::stopMaking, mDuration);
}

/// A shock wave's last marker stays, and still drops its bar.
void MadeBossSpecialBullet::stopMaking() {
    removeLaunchPoint();
    if (!isBossOut()) mBoss->bBossResumeMovement();
    removeFromParent();
}

void MadeBossSpecialBullet::update(float /*seconds*/) {
    if (isBossOut()) cleanSpecialBullet();
}

void MadeBossSpecialBullet::cleanSpecialBullet() {
    // The marker's action would still drop a bar when it ends, so a forced ending has to take the
    // marker away as well.
    if (mShockWaveMarker) mShockWaveMarker->removeFromParent();
    stopMaking();
}

bool MadeBossSpecialBullet::canContinue() {
    // isBossOut() is asked first, so that mBoss is not used once the boss is out.
    return !isBossOut() && mBoss->getIsSuspendedPhase() && mHero && !gameConfig().getIsRevive();
}

void MadeBossSpecialBullet::showLaunchPoint(SpecialAttack look, Point place, float scale) {
    // Formatted in two steps: the doubled percent sign survives the first, so an id of 3 gives
    // "special_3_10%d.png", and frame 1 then gives "special_3_101.png".
    const std::string pattern = formatted("special_%d_10%%d.png", static_cast<int>(look));
    // Replaces the pointer without removing an earlier sprite, so the one before must be gone by
    // now or nothing here could remove it.
    mAttackLaunchPoint = loopingSprite(formatted(pattern, 1), pattern, 0.1f, 4);
    mAttackLaunchPoint->setPosition(place);
    mAttackLaunchPoint->setScale(scale);
    gamelayer->addChild(mAttackLaunchPoint);
}

void MadeBossSpecialBullet::removeLaunchPoint() {
    // Clearing the pointer makes a second call do nothing, as when intoNextPhase removes the ball
    // and stopMaking follows.
    if (Sprite* launchPoint = std::exchange(mAttackLaunchPoint, nullptr)) launchPoint->removeFromParent();
}

// Spots.

Point MadeBossSpecialBullet::randomlyGeneratedOneBossAvailableLocation() {
    return pickSpot(gamelayer->mBossLocationVector);
}

Point MadeBossSpecialBullet::randomlyGeneratedOneShockWaveAvailableLocation() {
    return pickSpot(gamelayer->mBossShockWaveLocationVector);
}

Point MadeBossSpecialBullet::randomlyGeneratedOneLightningRainAvailableLocation() {
    return pickSpot(gamelayer->mLightningRainLocationVector);
}

Point MadeBossSpecialBullet::randomlyGeneratedOneExplosivesAvailableLocation() {
    return pickSpot(gamelayer->mExplosivesLocationVector);
}

Point MadeBossSpecialBullet::randomlyGeneratedOneGrandCrossAvailableLocation() {
    return pickSpot(gamelayer->mGrandCrossLocationVector);
}

Point MadeBossSpecialBullet::randomlyGeneratedOneSmallCrossAvailableLocation() {
    return pickSpot(gamelayer->mSmallCrossLocationVector);
}

// Teleports.

void MadeBossSpecialBullet::teleportAnd(Action* afterwards) {
    // Every round passes here, so an attack that may no longer go on ends at its next teleport,
    // with the boss's body fully visible.
    if (!canContinue()) {
        if (mBoss) mBoss->body().setOpacity(Node::kOpaque);
        stopMaking();
        return;
    }
    mBoss->setPosition(randomlyGeneratedOneBossAvailableLocation());
    // The boss jumps at once and only its body fades in; `afterwards` waits until the fade is
    // over.
    mBoss->body().setOpacity(0);
    mBoss->body().runAction(sequence(fadeIn(kTeleportSeconds), afterwards));
}

void MadeBossSpecialBullet::repeatOrStop(Step repetition) {
    // Compares the old count, which starts at 1: for three teleports it sees 1, 2 and 3 and stops
    // at the third. The number has to be at least 1 to be met.
    if (mRepeatCount++ == getSpecialAttackNum()) {
        stopMaking();
    } else {
        (this->*repetition)();
    }
}

void MadeBossSpecialBullet::prepareLaunchImprisonAttack() {
    teleportAnd(sequence(call(this, &Self::madeLaunchPoint), call(this, &Self::launchImprisonAttack)));
}

void MadeBossSpecialBullet::madeLaunchPoint() {
    if (canContinue()) showLaunchPoint(Imprison, mBoss->position() + kBallFromBoss, kBallScale);
}

void MadeBossSpecialBullet::launchImprisonAttack() {
    // There is no ball if canContinue failed just before. No hoops are shed then, but
    // intoNextPhase is still scheduled, so the attack goes on to its next check or its end.
    if (mAttackLaunchPoint) schedule(&Self::shedHoop, kHoopInterval);
    scheduleOnce(&Self::intoNextPhase, kImprisonSeconds);
}

void MadeBossSpecialBullet::shedHoop() {
    madeSpecialBullet(mAttackLaunchPoint->position() + kHoopFromBall);
}

void MadeBossSpecialBullet::intoNextPhase() {
    // Has to stop before the ball goes, because shedHoop reads the ball's position.
    unschedule(&Self::shedHoop);
    removeLaunchPoint();
    repeatOrStop(&Self::prepareLaunchImprisonAttack);
}

void MadeBossSpecialBullet::prepareLightenOut() {
    // One round takes 1.6 s: 0.6 s of fading in, the beam, then the pause of 1 s.
    teleportAnd(sequence(call(this, &Self::launchLaser), delay(kRoarPauseSeconds),
                         call(this, &Self::repeatLaunchLaserBullet)));
}

void MadeBossSpecialBullet::repeatLaunchLaserBullet() {
    repeatOrStop(&Self::prepareLightenOut);
}

// Bars and bombs.

void MadeBossSpecialBullet::explosionLaunchPoint() {
    Sprite* marker =
        Sprite::createWithFrame(formatted("special_%d_1.png", static_cast<int>(mSpecialAttackId)));
    marker->setPosition(randomlyGeneratedOneShockWaveAvailableLocation() + kMarkerFromSpot);
    marker->setScale(0);
    marker->runAction(sequence(scaleTo(0.2f, 0.5f), spawn(scaleTo(0.1f, 0.7f), fadeOut(0.1f)),
                               call(this, &Self::removeExplosionEffect, marker)));
    gamelayer->addChild(marker);
    // One pointer is enough: a marker lives 0.2 + 0.1 = 0.3 s, and the next comes after 0.4 s.
    mShockWaveMarker = marker;
}

void MadeBossSpecialBullet::removeExplosionEffect(Sprite* marker) {
    // The bar takes its place from the marker, so it is made before the marker is removed.
    madeSpecialBullet(marker->position());
    marker->removeFromParent();
}

void MadeBossSpecialBullet::madeSpecialBullet(Point place) {
    const auto* setup = std::ranges::find(kBars, mSpecialAttackId, &BossSpecialBullet::Setup::attack);
    BossSpecialBullet* bar = BossSpecialBullet::createSpecialBullet(*setup);
    bar->setPosition(place);
    gamelayer->addChild(bar, mSpecialBulletZOrder--);
}

void MadeBossSpecialBullet::launchExplosionBullets() {
    // The timer may fire when the boss is already out, and the bomb starts from the boss's
    // position.
    if (isBossOut()) return;
    ExplosionBullets* bomb = ExplosionBullets::creatExplosionBullet(
        std::ranges::find(kBombs, mSpecialAttackId, &BombAttack::attack)->bomb);
    bomb->setPosition(mBoss->position());
    bomb->throwAt(randomlyGeneratedOneExplosivesAvailableLocation());
    gamelayer->addChild(bomb);
}

}  // namespace lw::game
