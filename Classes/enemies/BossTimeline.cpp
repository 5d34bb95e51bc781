// The boss's fight. A phase is a looping timeline of steps; a step strikes a pose and fires its bullet
// groups, each at a tick of its own. Where a step is due, a special attack may come first.
#include <algorithm>

#include "actions/Actions.h"
#include "battle/CollisionLayer.h"
#include "battle/GameLayer.h"
#include "battle/Hero.h"
#include "data/GameConfig.h"
#include "data/Globals.h"
#include "enemies/Boss.h"
#include "enemies/BossBullet.h"
#include "enemies/BossPrepareAction.h"
#include "enemies/EnemyRules.h"
#include "enemies/SpecialLine.h"

namespace lw::game {

namespace {

constexpr int kBulletZOrder = 100;

/// When a group starts, with the tenths cut off.
int wholeSecondsOf(const BossBulletGroupConfig& group) {
    return group.t / kTicksPerSecond;
}

}  // namespace

void Boss::beganToMove() {
    for (BossSpecialAttackConfig& attack : gamelayer->mBossSpecialAttackConfigVector)
        attack.isAvailable = true;
    const BossConfig& phase = runningPhase();
    mBHp = mPhaseStartHp = phase.hpValue;
    mPhaseBehaviors = rowsOf(gamelayer->mBossBehaviorVector, phase.phaseBehaviorId);
    mSpecialLine->startMovement(phase.bossRoute);
    bTimerToZero();
    // A hero who has transformed meanwhile, or is just doing so, keeps its form and its shield.
    const bool transforms = gameConfig().getIsRegration() || gameConfig().getDuringRegration();
    if (mHero && !transforms) mHero->heroAction(Hero::ActionState::Attack);
    mIsHpOut = false;
}

void Boss::bTimerToZero() {
    mTimelineTick = 0;
    schedule(&Boss::BeganAttack, kTick);
}

void Boss::BeganAttack() {
    const auto step = std::ranges::find(mPhaseBehaviors, mTimelineTick, &BossBehavior::t);
    if (step != mPhaseBehaviors.end()) {
        if (bBossDetermineSpecialAttack()) return;  // the same tick comes again afterwards
        startStep(*step);
        if (std::next(step) == mPhaseBehaviors.end()) {
            unschedule(&Boss::BeganAttack);
            scheduleOnce(&Boss::bTimerToZero, static_cast<float>(mCurrentGroup.duration));
        }
    }
    ++mTimelineTick;
}

// Special attacks.

bool Boss::bBossDetermineSpecialAttack() {
    const double percent = hpPercent();
    for (BossSpecialAttackConfig& attack : gamelayer->mBossSpecialAttackConfigVector) {
        if (!attack.isAvailable || percent <= attack.RegionalTrough || percent >= attack.RegionalPeak)
            continue;
        attack.isAvailable = false;
        bSpecialBullets(attack);
        return true;
    }
    return false;
}

void Boss::bSpecialBullets(const BossSpecialAttackConfig& attack) {
    unschedule(&Boss::BeganAttack);
    bBossResumeAnimationFrames();
    gamelayer->addChild(BossPrepareAction::creat(*this, attack));
    bBossSuspendedMovement();
}

// Steps.

void Boss::startStep(const BossBehavior& step) {
    mCurrentBehavior = step;
    mStepGroupCount = calculateBulletPackageNumber(step.attackBullet);
    mGroupEndTimes.clear();
    mFireTick = 0;
    unschedule(&Boss::bBossFireBullet);
    schedule(&Boss::bBossFireBullet, kTick);
    startAction(step);
}

/// A pose is a single picture, which stays until the return to standby.
void Boss::startAction(const BossBehavior& step) {
    showPose(step.actionId);
    if (step.attackFPS > 0 && step.pauseTime <= 0) bBossSuspendedAnimationFrames();
}

std::size_t Boss::calculateBulletPackageNumber(const std::string& groupKey) {
    return std::ranges::count(gamelayer->mBossBulletGroupConfigVector, groupKey, &BossBulletGroupConfig::key);
}

void Boss::bBossFireBullet() {
    const auto& groups = gamelayer->mBossBulletGroupConfigVector;
    const auto group =
        std::ranges::find_if(groups, [this, tick = mFireTick++](const BossBulletGroupConfig& row) {
            return row.t == tick && row.key == mCurrentBehavior.attackBullet;
        });
    if (group == groups.end()) return;
    mCurrentGroup = *group;
    mGroupEndTimes.push_back(wholeSecondsOf(*group) + group->duration);
    if (mGroupEndTimes.size() == mStepGroupCount && mHero) {
        unschedule(&Boss::bBossFireBullet);
        bCaclulateActionDuration();
    }
    shoot(group->bulletPackage);
}

/// The pose is held until the group that ends last has ended.
void Boss::bCaclulateActionDuration() {
    const double seconds = std::ranges::max(mGroupEndTimes) - wholeSecondsOf(mCurrentGroup);
    runAction(sequence(delay(static_cast<float>(seconds)), call(this, &Boss::bBossResumeAnimationFrames)));
}

void Boss::shoot(const std::string& packageKey) {
    mVolley.obtainBulletPackageData(gamelayer->mBossBulletBGConfigVector, packageKey);
    mVolley.obtainBulletElementData(gamelayer->mBossBulletElementConfigVector);
    if (gameConfig().getIsRevive() || gameConfig().getDuringRegration()) return;
    mVolley.forEachShot([this](Shot shot) {
        BossBullet* bullet = BossBullet::creatBossBullet(mVolley.element);
        bullet->calculateBulletDirection(*this, mVolley, shot);
        gamelayer->mCollisionLayer->monsterBulletBatchNode()->addChild(bullet, kBulletZOrder);
    });
}

}  // namespace lw::game
