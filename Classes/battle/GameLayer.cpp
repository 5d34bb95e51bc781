/*
 * Builds the battle in stages and steers the hero through it. The constructor loads the level or
 * boss data and makes the map; onEnter then adds the collision layer, the hero, and last the
 * batches, lists and level manager, each stage relying on those before it. The fight waits until
 * the hero's flight ends in onHeroFlyCallBack, which lifts mBattleHalted, lets touches steer and
 * starts either the wave timer or the boss warning. After that, update checks collisions and
 * refreshes the display, while drags move the hero within the margins.
 */
#include "battle/GameLayer.h"

#include <algorithm>

#include "audio/Audio.h"
#include "battle/BattleSheets.h"
#include "battle/Hero.h"
#include "core/Log.h"
#include "data/GameConfig.h"
#include "data/TutorialSteps.h"
#include "enemies/LevelManager.h"
#include "enemies/MonsterPath.h"
#include "host/Services.h"
#include "scene/Director.h"
#include "services/Analytics.h"
#include "shell/Pictures.h"
#include "shell/Sounds.h"

namespace lw::game {
namespace {

constexpr int kCollisionLayerZOrder = -103;
constexpr int kHeroZOrder = -102;

constexpr float kEntranceMapSpeed = 400;
constexpr float kEntranceCloudSpeed = 800;
constexpr float kHeroStartY = -200;
constexpr float kTickSeconds = 0.1f;
constexpr float kMusicVolume = 0.7f;
constexpr float kEffectsVolume = 0.5f;

constexpr float kSteeringGain = 1.2f;
constexpr float kBankingMove = 5;  // points sideways in one move of the finger
constexpr float kSideMargin = 40;
constexpr float kBottomMargin = 80;
constexpr float kTopMargin = 120;

/// The tutorial's opening, from left to right. Peaks are shares of the window; the player's place has no
/// name.
struct Wingman {
    const char* name;
    Point peak;
};
constexpr Wingman kFormation[] = {{"Verdax", {0.15f, 0.6f}},
                                  {"Ravok", {0.35f, 0.7f}},
                                  {nullptr, {0.5f, 0.5f}},
                                  {"Tavik", {0.65f, 0.6f}},
                                  {"Kestrin", {0.85f, 0.7f}}};

}  // namespace

const ScreenFile screens::kBattle{"GameLayer.ccbi", "GameLayer", GameLayerLoader::loader()};

GameLayer::GameLayer() {
    logLine("gamlayer constructor");
    gamelayer = this;
    // Must be filled before accessLevelData, which hands it to the loaders.
    winSize = director().winSize();
    accessLevelData();
    enableTouch();  // before the buttons enter, which puts them first
    logLine("gameInit");
}

GameLayer::~GameLayer() {
    gameConfig().resetTagConfigs();
    gameConfig().resetAllConfigs();
}

void GameLayer::accessLevelData() {
    analytics().startLevel(formatted("level%d", currentLevel()));
    if (mIsBossMode) {
        loadBossModeData(bossModeBoss(), gameConfig().getComplexTag(), winSize);
    } else {
        loadLevelData(currentLevel(), winSize);
    }
    mPathBuilder = make<MonsterPath>();
    mMonsterPath = mPathBuilder.get();
    // Outside boss mode the loaded list needs at least one row, since front() has nothing to
    // return from an empty one.
    createMaps(mIsBossMode ? ParallaxLayer::randomMap() : mLevelConfigVector.front().map);
}

void GameLayer::createMaps(const std::string& map) {
    mBattleMap = ParallaxLayer::create(map);
    mBattleMap->setMapSpeed(kEntranceMapSpeed, kEntranceCloudSpeed);
    mBattleMap->DriveBackground();
    addChild(mBattleMap, ParallaxLayer::getMapZOrder(), ParallaxLayer::getMapTag());
}

void GameLayer::bind(Bindings& layout) {
    bindHud(layout);
    // These strings are the names used in the layout file, so renaming one means changing both
    // places.
    layout.button("mPauseClicked", this, &GameLayer::onPauseClicked);
    layout.button("onPowerClicked", this, &GameLayer::onPowerClicked);
    layout.button("mRegrationClicked", this, &GameLayer::onRegrationClicked);
    layout.callback("onWarningCallBack", this, &GameLayer::onBossWarningCallBack);
    layout.callback("onClearCallBack", this, &GameLayer::onClearCallBack);
    layout.callback("onClearOverCallBack", this, &GameLayer::onClearOverCallBack);
}

void GameLayer::onNodeLoaded() {
    logLine("gamlayer OnNode");
    showReviveCount();
}

// Entering.

void GameLayer::onEnter() {
    logLine("gamlayer onEnter");
    // Has to come before the hero is made, because spawnHero stores the full hit points in these
    // same settings.
    gameConfig().resetAllConfigs();
    creatCollisionLayer();
    gameCreateHero();
    gameInit();
    // The base class comes last, so the children added above enter together with the scene.
    ScreenSwitchLayer::onEnter();
}

void GameLayer::onEnterTransitionDidFinish() {
    ScreenSwitchLayer::onEnterTransitionDidFinish();
    audio().setBackgroundMusicVolume(kMusicVolume);
    audio().setEffectsVolume(kEffectsVolume);
    if (getBoolDataByKey(KEY_MUSIC_ON)) audio().playBackgroundMusic(music::kBattle, true);
}

void GameLayer::creatCollisionLayer() {
    mCollisionLayer = CollisionLayer::creatLayer();
    mCollisionLayer->choiceHeroes(chosenHero());
    addChild(mCollisionLayer, kCollisionLayerZOrder);
}

void GameLayer::gameCreateHero() {
    mBattleHalted = true;
    spawnHero();
    if (isTutorialAt(tutorial::kSteeringText)) {
        introTegetoer();
    } else {
        mRegrationButtonVar->setEnabled(false);
        mHero->heroEnterAction();
    }
    layOutHpBar();
}

void GameLayer::spawnHero() {
    mHero = Hero::create();
    mHero->incomingCollisionLayer(mCollisionLayer);
    mHero->heroAction(Hero::ActionState::Standby);
    mHero->setPosition({winSize.width / 2, kHeroStartY});
    addChild(mHero, kHeroZOrder, Hero::getHeroTag());
    gameConfig().setHeroHpValue(mHero->mMaxHp);
}

void GameLayer::introTegetoer() {
    int part = 0;
    for (const auto& [name, share] : kFormation) {
        const Point peak{share.x * winSize.width, share.y * winSize.height};
        // The entry without a name stands for the player's own hero, which spawnHero has already
        // placed and added; the others are made here and protected from harm. The player still
        // takes a number, the third. In a window of 640 by 960, Verdax's peak is at (96, 576).
        Hero* hero = name ? Hero::create() : mHero.get();
        if (name) {
            hero->helpCreateHero(name);
            hero->setIsProtected(true);
            hero->setPositionX(peak.x);
            addChild(hero);
        }
        hero->herosEnterAction(peak, ++part);
    }
}

void GameLayer::gameInit() {
    logLine("gamlayer init");
    createBatchNodes();
    // The globals are pointed at this scene's lists before the level manager is made and before
    // updates are scheduled, so that both find them in place.
    mCollsionArray = mColliders.get();
    mHeroLaserArray = mLasers.get();
    mMonsterArary = mMonsters.get();
    mObjectArary = mDrops.get();
    createLevelManager();
    enableKeys();
    createHub();
    scheduleUpdate();
}

void GameLayer::createBatchNodes() {
    mPropsBatchNode = SpriteBatchNode::create(std::string(kDropSheet) + ".png");
    addChild(mPropsBatchNode);
    // Sheets add up rather than replace each other. Boss 3 in boss mode counts as level 12, which
    // needs two sheets, so the first and second batches are made and the third stays null.
    const int sheets = monsterSheetsOf(sheetLevel());
    mCollisionLayer->creatMonsterBatchNode(true, sheets >= 2, sheets >= 3);
}

void GameLayer::createLevelManager() {
    // The effects come first because the level manager is given them when it is created.
    mEffects = Effects::create();
    addChild(mEffects);
    mLevelManager = LevelManager::create(mEffects);
    addChild(mLevelManager, mLevelManager->getLevelManagerZOrder(), mLevelManager->getLevelManagerTag());
}

// Running.

void GameLayer::onHeroFlyCallBack() {
    mTakesTouchInput = true;
    mBattleHalted = false;
    // In any other mode the hero can be steered by now, but no waves, attack or collision checks
    // begin.
    if (!mIsLevelMode && !mIsBossMode) return;

    mHero->heroAction(Hero::ActionState::Attack);
    mRegrationButtonVar->setTouchable(true);
    if (mIsBossMode) return bossWarning();

    mLevelManager->loadLeaderMonster();
    schedule(&GameLayer::loadLevelManager, kTickSeconds);
    if (isTutorialAt(tutorial::kSteeringText) || isTutorialAt(tutorial::kSlidingFinger)) guidepause();
}

void GameLayer::loadLevelManager() {
    // The timer goes on after the level manager has removed itself, hence the test. The count
    // starts at 1 and is raised first, so the first tick passes 2.
    if (mLevelManager) mLevelManager->loadLevelResoures(++mTickCount);
}

void GameLayer::update(float /*seconds*/) {
    if (mBattleHalted || (!mIsLevelMode && !mIsBossMode)) return;
    checkIsCollide();
    updateUI();
}

void GameLayer::onTouchMoved(const Touch& touch) {
    if (!mHero || mIsPaused || !mTakesTouchInput || !mCanMoveHero) return;
    const Point from = mHero->position();
    // The hero outruns the finger: a drag of 10 points moves him 12. The result is then held at
    // least 40 points from the sides, 80 from the bottom and 120 from the top.
    const Point wanted = from + touch.delta * kSteeringGain;
    const Point to{std::clamp(wanted.x, kSideMargin, winSize.width - kSideMargin),
                   std::max(std::min(wanted.y, winSize.height - kTopMargin), kBottomMargin)};

    // The poses follow the move after gain and margins. A drag of 4 points gives 4.8 and keeps the
    // present pose, one of 5 gives 6 and banks, and pushing against a side margin gives no move
    // and straightens him. A hero on standby moves without changing pose.
    if (mHero->mActionState != Hero::ActionState::Standby) {
        if (to.x == from.x) mHero->heroAction(Hero::ActionState::Straight);
        if (to.x < from.x - kBankingMove) mHero->heroAction(Hero::ActionState::BankLeft);
        if (to.x > from.x + kBankingMove) mHero->heroAction(Hero::ActionState::BankRight);
    }
    mHero->setPosition(to);
}

void GameLayer::onTouchEnded(const Touch& /*touch*/) {
    if (mHero && !mIsPaused) mHero->heroAction(Hero::ActionState::Straight);
}

// Leaving. The globals that point into the battle clear themselves when it is gone.

void GameLayer::onExit() {
    gameConfig().setDuringRegration(false);  // the battle may be left in the middle of a cut-in
    releaseResoures();
    ScreenSwitchLayer::onExit();
}

void GameLayer::releaseResoures() {
    dropAllPictures();
}

}  // namespace lw::game
