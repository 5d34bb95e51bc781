// How a battle is paused, interrupted and ended.
#include "battle/GameLayer.h"
#include "battle/Hero.h"
#include "battle/HeroRegration.h"
#include "core/Log.h"
#include "data/GameConfig.h"
#include "data/TutorialSteps.h"
#include "enemies/Boss.h"
#include "enemies/LevelManager.h"
#include "menus/GameIntroduce.h"
#include "menus/NewbieGuide.h"

namespace lw::game {
namespace {

constexpr int kBossZOrder = -104;
constexpr int kRegrationZOrder = 1000;
constexpr int kRegrationTag = 145;
// The wait between the win and its fanfare, in which the last coins are picked up.
constexpr float kWinSeconds = 2;
constexpr float kBossWinSeconds = 4;
constexpr float kDropGuideSeconds = 0.2f;

// All three conditions must hold: even with the tutorial on, a death in level 1 costs a revive
// item or opens the prompt once the step has passed kSummonText.
bool isRevivingFree() {
    return GameData::getBoolDataByKey(KEY_TUTORIAL_ON) && GameData::currentLevel() == 1 &&
           GameData::getDataByKey(KEY_TUTORIAL_STEP) <= tutorial::kSummonText;
}

}  // namespace

// Pausing, and the ways out.

void GameLayer::operateAllSchedulerAndActions(Node* node, OperateFlag flag) {
    // A node that is not running is skipped with everything under it. Children are handled before
    // their parent, and each visited node writes the same value to mIsPaused, so after the walk
    // the flag tells the last request.
    if (!node->isRunning()) return;
    for (Node* child : node->children()) operateAllSchedulerAndActions(child, flag);
    mIsPaused = flag == OperateFlag::Pause;
    if (mIsPaused) {
        node->pauseSchedulerAndActions();
    } else {
        node->resumeSchedulerAndActions();
    }
}

void GameLayer::resumeGame() {
    operateAllSchedulerAndActions(this, OperateFlag::Resume);
    // The walk above wakes the boss with everything else, so a boss in its suspended phase has to
    // be dealt with after it, not before.
    if (mBoss && mBoss->getIsSuspendedPhase()) mBoss->bBossSuspendedMovement();
}

void GameLayer::setButtonsEnabled(bool enabled) {
    mPauseButtonVar->setEnabled(enabled);
    mRegrationButtonVar->setEnabled(enabled);
}

void GameLayer::stopBattle() {
    setButtonsEnabled(false);
    pauseGame();
}

bool GameLayer::isStopped() const {
    return mIsPaused && !mPauseButtonVar->isEnabled();  // the cut-in pauses too, but leaves that button lit
}

void GameLayer::pause() {
    if (isStopped()) return;
    stopBattle();
    openLayer(screens::kPause);
}

void GameLayer::keyBackClicked() {
    logLine("Android- KeyBackClicked!");
    // The first flag works once: a press that opens the dialog clears it, and further presses do
    // nothing until it is set again.
    if (!gameConfig().getIsAndroidBack() || gameConfig().getIsPuaseGame() || isStopped()) return;
    gameConfig().setIsAndroidBack(false);
    pause();
}

void GameLayer::keyMenuClicked() {
    logLine("Android- keyMenuClicked!");
}

void GameLayer::rePlay() {
    pauseGame();
    replaceLayer(screens::kLoading);
}

void GameLayer::backMainMeum() {
    pauseGame();
    openMainMenuLayer(screens::kMainMenu);
}

void GameLayer::backLevelLayer() {
    replaceLayer(screens::kHub);
}

// The waves and the boss.

void GameLayer::determineWhetherAPowerfulMonsterExists() {
    if (mLevelManager) mLevelManager->detectionLeaderMonsterIfThereIsA();
    // The exchange runs only when the drop is a power-up, so other drops leave the guide pending,
    // and the first power-up both clears the flag and schedules the guide.
    if (mDropId == DropKind::PowerUp && std::exchange(mDropGuidePending, false)) {
        scheduleOnce(&GameLayer::guidepause, kDropGuideSeconds);
    }
}

void GameLayer::determineWhetherLevelsLastOrdinaryMonster() {
    if (mLevelManager) mLevelManager->detectionWhetherLevelsLastOrdinaryMonster();
}

// The hero is shielded and its fire ended before the updates stop. They stay off until
// onBossWarningCallBack() calls scheduleUpdate(), by which time the boss has been created and
// added.
void GameLayer::bossWarning() {
    heroStandbyMethod();
    runTimeline("warning");
    unscheduleAll();
}

void GameLayer::onBossWarningCallBack() {
    mBoss = Boss::create(mEffects);
    addChild(mBoss, kBossZOrder);
    if (mHero && mCanMoveHero) mHero->heroReturnToPoint();  // a dying or a revived hero has its own flight
    scheduleUpdate();
}

// The win.

void GameLayer::gameWin() {
    // Only the first call schedules the fanfare. From here mIsWon also keeps gameRevive() and
    // onRegrationClicked() from acting during the wait.
    if (std::exchange(mIsWon, true)) return;
    setButtonsEnabled(false);
    scheduleOnce(&GameLayer::gameWinSelector,
                 mLevelConfigVector.front().isThereIsAboss ? kBossWinSeconds : kWinSeconds);
}

void GameLayer::gameWinSelector() {
    unscheduleAll();
    heroStandbyMethod();
    runTimeline("clear");
    mTakesTouchInput = false;
}

void GameLayer::onClearCallBack() {
    // A missing or dying hero takes no exit, so the closing timeline starts at once.
    if (mHero && !mHero->mIsDying) {
        mHero->heroExit();
    } else {
        gameWinFunc();
    }
}

void GameLayer::gameWinFunc() {
    unscheduleAll();
    runTimeline("clearOver");
}

void GameLayer::onClearOverCallBack() {
    stopBattle();
    gameConfig().setIsAndroidBack(false);  // no pause dialog over a victory screen
    if (mIsBossMode) openLayer(screens::kBossVictory);
    if (mIsLevelMode) openGameWinLayer(screens::kLevelVictory);
}

// Death.

void GameLayer::gameRevive() {
    // Hero::destroy() calls this after clearing mHero. The free revival is tested first, so it
    // uses up no item. Otherwise a player with one item comes back with none left, and the next
    // such death opens the prompt.
    if (mIsWon) return;
    if (isRevivingFree()) {
        reviveCreateHero();
    } else if (getDataByKey(KEY_REVIVE_ITEMS) > 0) {
        caculateReviveCount();
    } else {
        gameConfig().resetTagConfigs();
        stopBattle();
        openLayer(screens::kRevive);
    }
}

void GameLayer::caculateReviveCount() {
    addToData(KEY_REVIVE_ITEMS, -1);
    showReviveCount();
    // heroAction() picks the transformed body for the banking and straight poses while this is
    // set, so a hero that died transformed would come back with the wrong pictures.
    gameConfig().setIsRegration(false);
    reviveCreateHero();
}

void GameLayer::reviveCreateHero() {
    gameConfig().setIsRevive(true);
    spawnHero();
    mHero->reviveEnter();
    mPauseButtonVar->setEnabled(true);
    mRegrationButtonVar->setEnabled(false);
    gameConfig().setIsRevive(false);
}

// The transformation.

void GameLayer::onRegrationClicked() {
    // Continuing from the pause dialog enables the button whatever is going on.
    if (mHeroRegration || mIsWon || !mHero || gameConfig().getHeroHpValue() <= 0) return;
    if (getDataByKey(KEY_TRANSFORM_ITEMS) > 0) regrationMethod();
}

void GameLayer::regrationMethod() {
    // Taken off for the transformation; mHeroRegrationFnished() puts it back if the power-up still
    // runs.
    removeAngryAura();
    stopBattle();
    addToData(KEY_TRANSFORM_ITEMS, -1);
    // Has to precede create(): standBy() calls removeHeroRegration() unless getDuringRegration()
    // is set. At this point that finds none, but later it would remove the new one.
    mHero->heroAction(Hero::ActionState::Standby);
    mHero->setIsHurt(true);
    mHeroRegration = HeroRegration::create(*this, *mHero);
    addChild(mHeroRegration, kRegrationZOrder, kRegrationTag);
}

void GameLayer::removeHeroRegration() {
    if (mHeroRegration) mHeroRegration->removeRegration();
}

// The tutorial.

void GameLayer::guidepause() {
    if (!getBoolDataByKey(KEY_TUTORIAL_ON)) return;
    const auto say = [this](GameIntroduce::Text text) { addChild(GameIntroduce::creatGameIntroduce(text)); };
    switch (getDataByKey(KEY_TUTORIAL_STEP)) {
        case tutorial::kSteeringText:
            stopBattle();
            mRegrationButtonVar->setVisible(false);
            return say(GameIntroduce::Text::Steering);
        case tutorial::kSlidingFinger: stopBattle(); return NewbieGuide::showSlidingFinger(*this);
        case tutorial::kMonsterText: stopBattle(); return say(GameIntroduce::Text::Monster);
        case tutorial::kArrowOverMonster:
            // With nothing to point at, the battle runs on; stopping it first would leave it
            // paused with no guide to end the pause.
            if (mMonsters->empty()) return;
            stopBattle();
            NewbieGuide::showFirstMonster(*this);
            return;
        case tutorial::kPowerUpText: stopBattle(); return say(GameIntroduce::Text::PowerUp);
        case tutorial::kArrowOverPowerUp:
            if (mDrops->empty()) return;
            stopBattle();
            NewbieGuide::showFirstDrop(*this);
            return;
        case tutorial::kTransformText: stopBattle(); return say(GameIntroduce::Text::Transform);
        case tutorial::kPointAtTransform: stopBattle(); return NewbieGuide::showTransformButton(*this);
        default: return;
    }
}

void GameLayer::endGuideAndContinueGame() {
    setButtonsEnabled(true);
    resumeGame();
}

}  // namespace lw::game
