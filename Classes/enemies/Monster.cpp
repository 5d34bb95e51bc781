/*
 * Takes a monster from its entry to its exit. It is started at once or after a delay, and from
 * then on each frame tests it against the hero and the edges of the window. The hit handlers mark
 * it inactive once its HP is below zero; destroy adds the sound, drop, kill count and explosion of
 * a death. Death and flying off both end in leaveBattle, which takes the monster off the field
 * list before telling the battle, so that a count of who is left no longer includes it.
 */
#include "enemies/Monster.h"

#include <algorithm>

#include "battle/CollisionLayer.h"
#include "battle/Effects.h"
#include "battle/GameLayer.h"
#include "battle/WarningArea.h"
#include "core/Log.h"
#include "data/GameConfig.h"
#include "data/Globals.h"
#include "enemies/EnemyRules.h"
#include "shell/Animations.h"
#include "shell/Sounds.h"

namespace lw::game {

namespace {

/// The sky rocket is drawn at twice its size, and waits outside the window while its column is marked.
constexpr int kRocketId = 1000;
constexpr float kRocketScale = 2;
constexpr float kEntrySeconds = 1;
// Has to exceed kWarningSeconds: the rocket is outside the window for those 1.5 s and would be
// removed as off screen after the usual 1 s.
constexpr float kRocketEntrySeconds = 2;
constexpr float kWarningSeconds = 1.5f;

constexpr int kSmallMonsterIds[] = {1, 2, 3, 10, 11, 12, 13, 14, 20, 21, 99};

constexpr float kFrameSeconds = 0.1f;
constexpr float kAttackHoldSeconds = 0.5f;
constexpr float kBobSeconds = 0.5f;
constexpr Point kBob{0, 20};
constexpr float kFullLaserScale = 12;

const char* deathSoundOf(int monsterId) {
    return std::ranges::count(kSmallMonsterIds, monsterId) > 0 ? sound::kSmallMonsterDies
                                                               : sound::kLargeMonsterDies;
}

}  // namespace

Monster::Monster(Effects* effects, const MonsterElementConfig& type, const MonsterGroupConfig& group)
    : mType(type), mGroup(group), mEffects(effects), mHP(type.hpValue) {
    setFrame(formatted("monster_Number%d_standby_01.png", type.monsterId));
    if (type.monsterId == kRocketId) setScale(kRocketScale);
    scheduleUpdate();
}

// Coming in.

void Monster::monsterSetParameter() {
    if (!mType.isFloating) return;
    // Up 20 and back, then down 20 and back, in 2 s. The moves are relative and cancel out, so
    // they can run on top of a flight.
    runAction(repeatForever(
        sequence(thereAndBack(moveBy(kBobSeconds, kBob)), thereAndBack(moveBy(kBobSeconds, -kBob)))));
}

void Monster::startMove(int delayTicks) {
    setVisible(false);
    // Waits at least one tick, even for a delay of 0.
    scheduleOnce(&Monster::commandMonsterBeganFight, static_cast<float>(std::max(delayTicks, 1)) * kTick);
}

void Monster::commandMonsterBeganFight() {
    // LevelManager waits for this before it puts a pending member on the field.
    mStarted = true;
    if (getIsSinceDetonation()) {
        explosiveDeviceAnimation();
    } else {
        monsterStandBy();
    }
    // Many start outside the window, so leaving it counts only after this time.
    scheduleOnce(&Monster::allowRemove, mType.monsterId == kRocketId ? kRocketEntrySeconds : kEntrySeconds);
}

void Monster::startWarning(Action* flight) {
    if (!getIsWarning()) {
        runAction(flight);
        return;
    }
    // While hidden, the monster also does not strike the hero, since update checks its visibility.
    setVisible(false);
    gamelayer->mCollisionLayer->monsterBatchNode(1)->addChild(WarningArea::create(this));
    runAction(sequence(delay(kWarningSeconds), call(this, &Monster::fallingMeteorites), flight));
}

// Looks.

Action* Monster::animation(const char* name, int frameCount) const {
    // The doubled percent sign leaves a place for the frame number, as in
    // "monster_Number3_attack_0%d.png". The fixed 0 before it suits frames 1 to 9.
    return playFrames(formatted("monster_Number%d_%s_0%%d.png", mType.monsterId, name), kFrameSeconds,
                      frameCount);
}

void Monster::replaceAnimation(Action* animation) {
    // Stops only the previous picture sequence, which would go on setting frames beside the new
    // one; flight and bobbing continue.
    stopAction(mAnimationAction);
    mAnimationAction = runAction(animation);
}

void Monster::monsterStandBy() {
    replaceAnimation(repeatForever(animation("standby", mType.standByFPS)));
}

void Monster::showAttack() {
    // The FPS fields are passed as frame counts, not rates: 4 means four pictures, or 0.4 s. A
    // type without attack pictures holds its pose with the standby ones.
    Action* frames =
        mType.isAttackPic ? animation("attack", mType.attackFPS) : animation("standby", mType.standByFPS);
    replaceAnimation(
        sequence(frames, delay(kAttackHoldSeconds), call(this, &Monster::monsterRegrationCallF)));
}

/// Pops up, flashes red three times and goes off 2.5 s after it appeared.
void Monster::explosiveDeviceAnimation() {
    setScale(0.2f);
    Action* flash = thereAndBack(tintBy(0.2f, 0, -255, -255));
    // 0.3 + 0.2 + 0.6 s, three flashes of 0.4 s each, and 0.2 s make the 2.5 s.
    runAction(sequence(scaleTo(0.3f, 1.1f), scaleTo(0.2f, 0.9f), delay(0.6f), repeat(flash, 3), delay(0.2f),
                       call(this, &Monster::sinceDetonation)));
}

// Fighting.

Rect Monster::coolideRect() const {
    // The size comes from the type, not the picture, and the transform scales it: 30 by 40 becomes
    // 60 by 80 on the rocket.
    return toWorld().apply(Rect::around(contentSize().center(), {mType.width, mType.height}));
}

void Monster::update(float /*seconds*/) {
    if (getIsAllowRemove() && isOffScreen()) {
        leaveBattle();
        return;
    }
    // A member that waits for its turn stands hidden in the corner of the window.
    if (isVisible()) strikeHero(coolideRect(), mType.damage);
    mQuarters.refresh(position(), contentSize(), winSize);
}

bool Monster::isOffScreen() const {
    const Rect picture = Rect::around(position(), contentSize());
    // Touching the edge from outside counts as off: a picture 100 wide at x -50 has its right side
    // at 0.
    return picture.right() <= 0 || picture.top() <= 0 || picture.x >= winSize.width ||
           picture.y >= winSize.height;
}

void Monster::hurtExplode(const Node& hitter) {
    playEffectIfOn(sound::kHit);
    if (mEffects) mEffects->play(hitter.position(), Effects::HIT_TYPE::HitSpark);
    // A monster with exactly 0 HP is still alive.
    if (mHP < 0) mActive = false;
}

void Monster::hurt() {
    // Tests the same limit as hurtExplode but without sound or spark, and sets the laser's scale
    // when the monster falls.
    if (mHP >= 0) return;
    mActive = false;
    gameConfig().setLaserScaleY(kFullLaserScale);
}

// Going.

void Monster::destroy() {
    if (!parent()) return;  // it has died or left earlier in this step
    playEffectIfOn(deathSoundOf(mType.monsterId));
    // Drop, explosion and bullets start from the monster, so they come before leaveBattle takes it
    // out of the scene.
    if (!mType.drop.empty()) explodesObjects(this, mType.drop);
    gameConfig().setKillMonsterTotal(gameConfig().getKillMonsterTotal() + 1);
    if (mEffects) mEffects->play(position(), Effects::HIT_TYPE::Explosion);
    if (getIsExplosionBullets()) shoot(getExplosionBulletsId());
    leaveBattle();
}

void Monster::leaveBattle() {
    mActive = false;
    // Must precede the report below; a leader still listed would be found by LevelManager and hold
    // up the next wave.
    mMonsterArary->remove(this);
    removeFromParent();
    if (getIsLeaderMonster()) {
        gamelayer->determineWhetherAPowerfulMonsterExists();
    } else {
        gamelayer->determineWhetherLevelsLastOrdinaryMonster();
    }
}

}  // namespace lw::game
