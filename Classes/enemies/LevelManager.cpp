/*
 * Runs a level's waves on timers. A leader wave or an ordinary draw names a group, whose rows are
 * compared with a tick counter; a matching row puts its package on the field, the first member at
 * once and the others through a pending list that a second timer empties. Monsters that die or
 * leave are reported back, and the last such report starts the next leader wave or schedules the
 * end check. The lock flag ties this together: a leader wave's first tick sets it and moving on
 * clears it, so the empty field between two waves does not pass for a cleared level.
 */
#include "enemies/LevelManager.h"

#include "battle/CollisionLayer.h"
#include "battle/Effects.h"
#include "battle/GameLayer.h"
#include "battle/Hero.h"
#include "core/Log.h"
#include "data/Globals.h"
#include "data/TutorialSteps.h"
#include "enemies/DrawWithoutRepeats.h"
#include "enemies/EnemyRules.h"
#include "enemies/Monster.h"
#include "enemies/MonsterPath.h"

namespace lw::game {

namespace {

constexpr float kWaveGapSeconds = 1;
constexpr float kEndCheckSeconds = 1;
constexpr float kBossWarningSeconds = 2;

// The tutorial teaches the transformation a little way into the third wave from the end.
constexpr float kTutorialCheckSeconds = 0.5f;
constexpr float kTutorialStopSeconds = 5;
constexpr int kTutorialWavesLeft = 2;

}  // namespace

LevelManager::LevelManager(Effects* effects)
    : mEffects(effects), mPendingMonsters(ObjectArray<Monster>::create()) {
    logLine("LevelManager");
    refreshMonster();
}

void LevelManager::refreshMonster() {
    if (isGameMode(kLevelMode)) schedule(&LevelManager::createMonster, kTick);
}

// Waves.

void LevelManager::loadLeaderMonster() {
    const LeaderMonsterConfig& wave = gamelayer->mLeaderMonsterConfigVector.at(mLeaderIndex);
    schedule(&LevelManager::guidingRoleAttackMonsters, kTutorialCheckSeconds);
    // A wave without isSummonMOBS leaves this timer off and so draws no ordinary groups.
    unschedule(&LevelManager::loadOrdinaryMonsters);
    if (wave.speedUp != 0) gamelayer->mBattleMap->speedUp(wave.speedUp);
    deployMonster(wave.PowerfulMonsterS, true);
    mIsLeaderWaveDue = true;
    if (wave.isSummonMOBS) {
        mOrdinarySetKey = wave.OrdinaryMonsterGroupId;
        schedule(&LevelManager::loadOrdinaryMonsters, wave.cooldownTime);
    }
}

void LevelManager::loadOrdinaryMonsters() {
    if (const std::string* groupKey = notRepeatRandomOrdinaryMonstersToGetAPackage()) {
        deployMonster(*groupKey, false);
    } else {
        logLine("The ordinary set \"%s\" is empty", mOrdinarySetKey);
    }
}

const std::string* LevelManager::notRepeatRandomOrdinaryMonstersToGetAPackage() {
    using Entry = OrdinaryMonsterConfig;
    // The isAvailable flags live in the battle's table, not here; the filter keeps the draw within
    // the set the current leader wave named.
    return drawWithoutRepeats(gamelayer->mOrdinaryMonsterConfigVector, &Entry::groupKey, &Entry::isAvailable,
                              [this](const Entry& entry) { return entry.key == mOrdinarySetKey; });
}

/// Whatever has not yet entered of the wave before never will.
void LevelManager::deployMonster(const std::string& groupKey, bool isLeaderWave) {
    mWaveGroups = rowsOf(gamelayer->mMonsterGroupConfigVector, groupKey);
    // mWaveGroups holds copies, so the flag marks this deployment only, and the battle's table
    // stays as it was.
    for (MonsterGroupConfig& group : mWaveGroups) group.leaderFlag = isLeaderWave ? 1 : 0;
    mWaveTick = 0;
    unschedule(&LevelManager::monsterIntervalAppear);
    schedule(&LevelManager::monsterIntervalAppear, kTick);
}

void LevelManager::monsterIntervalAppear() {
    // The exchange uses the flag up, so only the first tick after a leader deployment sets the
    // lock. Ordinary groups come through here too and leave it as it is.
    if (std::exchange(mIsLeaderWaveDue, false)) mIsSummonMonsterLock = true;
    for (const MonsterGroupConfig& group : mWaveGroups) {
        // Equality lets each row spawn on one tick only: a playingTime of 0 matches the first
        // call, 30 the thirty-first. Rows with the same time enter together.
        if (group.playingTime == mWaveTick) creatMonsterToGameLayer(group);
    }
    ++mWaveTick;
}

// Monsters.

void LevelManager::creatMonsterToGameLayer(const MonsterGroupConfig& group) {
    obtainMonsterPackageData(group.monsterPackage);
    if (mMonsterPackage) obtainMonsterData(mMonsterPackage->monster);
    Node* batch =
        mMonsterType ? gamelayer->mCollisionLayer->monsterBatchNode(mMonsterType->picPath) : nullptr;
    // A missing type also leaves batch null, so this one test covers both dereferences in the
    // loop.
    if (!mMonsterPackage || !batch) {
        logLine("The monster package \"%s\" has nothing to spawn", group.monsterPackage);
        return;
    }
    for (int member = 0; member < mMonsterPackage->monsterNumber; ++member) {
        Monster* monster = Monster::create(mEffects, *mMonsterType, group);
        batch->addChild(monster, Monster::getMonsterZOrder(), Monster::getMOnsterTag());
        if (member == 0) {
            sendIn(*monster);
            monster->commandMonsterBeganFight();
        } else {
            // With an interval of 20, members 1 and 2 start after 20 and 40 ticks. With 0 they
            // start after one tick, the least that startMove waits.
            monster->startMove(group.interval * member);
            mPendingMonsters->add(monster);
        }
        monster->monsterSetParameter();
    }
}

void LevelManager::obtainMonsterPackageData(const std::string& packageKey) {
    if (const auto* row = findRow(gamelayer->mMonsterPackageConfigVector, packageKey)) mMonsterPackage = *row;
}

void LevelManager::obtainMonsterData(const std::string& typeKey) {
    if (const auto* row = findRow(gamelayer->mMonsterElementConfigVector, typeKey)) mMonsterType = *row;
}

/// Releases the package members whose wait is over.
void LevelManager::createMonster() {
    for (Monster* monster : *mPendingMonsters) {
        // A pending monster is started by its own timer, so this tick only notices the change and
        // brings it onto the field.
        if (!monster->hasStarted()) continue;
        sendIn(*monster);
        mPendingMonsters->remove(monster);
    }
}

void LevelManager::sendIn(Monster& monster) {
    // Comes before the path because a flight begun through Monster::startWarning hides the monster
    // again; the other way round it would show too early.
    monster.setVisible(true);
    mMonsterPath->getMonsterMovePath(monster);
    mMonsterArary->add(&monster);
}

// Moving on.

int LevelManager::leaderWavesLeft() const {
    // Counts the waves after the current one: with five rows, index 2 gives 2 and index 4 gives 0.
    // The cast precedes the subtraction, so an empty table gives -1 instead of wrapping round.
    return static_cast<int>(gamelayer->mLeaderMonsterConfigVector.size()) - 1 - mLeaderIndex;
}

bool LevelManager::isLevelCleared() const {
    return mIsSummonMonsterLock && leaderWavesLeft() == 0 && mMonsterArary->empty();
}

// Counts on the reporting monster being off mMonsterArary already, as Monster::leaveBattle sees
// to; otherwise it would find itself and the level would not move on.
bool LevelManager::detectionLeaderMonsterIfThereIsA() {
    for (const Monster* monster : *mMonsterArary) {
        if (monster->getIsLeaderMonster()) return true;
    }
    // Once the lock is cleared below, a further report during the gap ends here, so the index
    // cannot rise twice for one wave.
    if (!mIsSummonMonsterLock) return false;

    unschedule(&LevelManager::loadOrdinaryMonsters);
    if (leaderWavesLeft() > 0) {
        mIsSummonMonsterLock = false;
        ++mLeaderIndex;
        scheduleOnce(&LevelManager::loadLeaderMonster, kWaveGapSeconds);
    } else if (isLevelCleared()) {
        // If ordinary monsters are still on the field, nothing is scheduled; the last of them asks
        // through detectionWhetherLevelsLastOrdinaryMonster.
        scheduleOnce(&LevelManager::detectionWhetherCustomsClearanceOrAppearBoss, kEndCheckSeconds);
    }
    return false;
}

void LevelManager::detectionWhetherLevelsLastOrdinaryMonster() {
    if (!isLevelCleared()) return;
    // Stops both spawning timers, so that neither further rows nor pending members enter during
    // the second before the end check.
    unschedule(&LevelManager::monsterIntervalAppear);
    unschedule(&LevelManager::createMonster);
    scheduleOnce(&LevelManager::detectionWhetherCustomsClearanceOrAppearBoss, kEndCheckSeconds);
}

void LevelManager::detectionWhetherCustomsClearanceOrAppearBoss() {
    if (!isLevelCleared()) return;  // more have come meanwhile; the last of them asks again
    unscheduleTimers();
    removeTemporaryMonster();
    // Needs at least one level row, since front() on an empty vector is undefined.
    if (gamelayer->mLevelConfigVector.front().isThereIsAboss && !mBoss) {
        scheduleOnce(&LevelManager::addBossToGamelayer, kBossWarningSeconds);
        return;
    }
    gamelayer->mRegrationButtonVar->setEnabled(false);
    gamelayer->gameWin();
    removeFromParent();
}

void LevelManager::removeTemporaryMonster() {
    // Pending members hang in the batch nodes as well as in this list, so clearing the list alone
    // would leave them in the scene.
    for (Monster* monster : *mPendingMonsters) monster->removeFromParent();
    mPendingMonsters->clear();
}

void LevelManager::addBossToGamelayer() {
    if (mHero) mHero->heroAction(Hero::ActionState::Standby);
    gamelayer->bossWarning();
    // With a boss to come, the director leaves without calling gameWin.
    removeFromParent();
}

// The tutorial.

void LevelManager::guidingRoleAttackMonsters() {
    if (leaderWavesLeft() == kTutorialWavesLeft && isTutorialAt(tutorial::kTransformText)) {
        scheduleOnce(&LevelManager::guidingRoleTransformation, kTutorialStopSeconds);
    }
}

void LevelManager::guidingRoleTransformation() {
    gamelayer->guidepause();
}

}  // namespace lw::game
