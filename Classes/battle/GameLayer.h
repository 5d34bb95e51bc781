// The battle scene, which every battle object reaches through `gamelayer`. It loads the content of the
// stored level, or of the chosen boss in boss mode, and is itself the lists that hold it.
//
//     GameLayer.cpp            building, steering and leaving
//     GameLayerHud.cpp         hit points, counters, kill streak, power-up and hurt flash
//     GameLayerFlow.cpp        pause, boss warning, win, death, transformation and tutorial stops
//     GameLayerCollisions.cpp  beams, pickups and the kill credit
#pragma once

#include <array>
#include <optional>

#include "battle/CollisionLayer.h"
#include "battle/DropObjects.h"
#include "battle/Effects.h"
#include "battle/ParallaxLayer.h"
#include "data/Globals.h"
#include "data/LoadData.h"
#include "shell/ScreenSwitchLayer.h"
#include "ui/Button.h"
#include "ui/ProgressBar.h"

namespace lw::game {

class HeroRegration;
class LevelManager;

enum class OperateFlag { Pause, Resume };

class GameLayer : public ScreenSwitchLayer, public LoadData {
public:
    static GameLayer* create() { return make<GameLayer>(); }

    // The hero's flights and the finger.

    /// The hero has flown in: the battle starts.
    void onHeroFlyCallBack();
    /// A revived hero may be steered.
    void resumeTouch() { mCanMoveHero = true; }
    /// Whether a drag steers. The scene claims the touches that its buttons leave either way.
    void setTouchInput(bool on) { mTakesTouchInput = on; }

    // Pausing, and the ways out.

    /// Holds or resumes the timers and actions of `node` and of all that is below it now.
    void operateAllSchedulerAndActions(Node* node, OperateFlag flag);
    bool isBattlePaused() const { return mIsPaused; }
    /// Of the pause and the transformation button.
    void setButtonsEnabled(bool enabled);
    /// Pauses everything behind the pause dialog.
    void pause();
    /// Pauses everything.
    void pauseGame() { operateAllSchedulerAndActions(this, OperateFlag::Pause); }
    /// Resumes everything, but for a boss that is holding still for a special attack.
    void resumeGame();
    void rePlay();
    void backMainMeum();
    void backLevelLayer();

    // The course of the battle.

    /// A leader monster has died or left.
    void determineWhetherAPowerfulMonsterExists();
    /// An ordinary monster has died or left.
    void determineWhetherLevelsLastOrdinaryMonster();
    void bossWarning();
    /// From here on the battle is won, whatever becomes of the hero.
    void gameWin();
    bool isWon() const { return mIsWon; }
    /// The hero has flown out.
    void gameWinFunc();
    /// The hero has died and is gone.
    void gameRevive();

    /// Ends a running transformation at once.
    void removeHeroRegration();
    void mHeroRegrationFnished();

    /// Stops the battle for the tutorial, if its step has something to show.
    void guidepause();
    void endGuideAndContinueGame();

    // Hits and pickups.

    /// Whether the two hit boxes meet. False if either object is null.
    static bool collide(const UnitSprite* first, const UnitSprite* second);
    /// Adds the kill to the streak and the score, and lets the monster die.
    void creditKill(Monster& victim);

    /// The last power-up that was thrown, for the tutorial.
    std::optional<DropKind> getDropId() const { return mDropId; }
    void setDropId(DropKind kind) { mDropId = kind; }
    Point getDropPoint() const { return mDropPoint; }
    void setDropPoint(Point point) { mDropPoint = point; }

    /// Starts the power-up, or starts it anew.
    void upHeroLevelWord();
    /// Puts the hero on standby and cancels its power-up.
    void heroStandbyMethod();
    void screenHurtRed();

    GameLayer();
    ~GameLayer() override;

    RefPtr<ParallaxLayer> mBattleMap;
    RefPtr<CollisionLayer> mCollisionLayer;
    RefPtr<Effects> mEffects;
    RefPtr<Button> mPauseButtonVar;
    RefPtr<Button> mRegrationButtonVar;
    /// The share that a power-up adds to a bullet's damage against monsters.
    float mDamageBonus = 0;
    int mKillStreak = 0;
    bool mIsComboShown = false;

private:
    static constexpr int kHpSegments = 6;
    static constexpr int kFixedHpBoxes = 2;  // every hero has these, so the layout does not name them

    void bind(Bindings& layout) override;
    void onNodeLoaded() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void update(float seconds) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void keyBackClicked() override;
    void keyMenuClicked() override;

    void accessLevelData();
    void createMaps(const std::string& map);
    void creatCollisionLayer();
    void gameCreateHero();
    void spawnHero();
    void introTegetoer();
    void gameInit();
    void createBatchNodes();
    void createLevelManager();
    void loadLevelManager();
    void releaseResoures();

    void bindHud(Bindings& layout);
    void createHub();
    void dressRegrationButton();
    void layOutHpBar();
    void updateUI();
    void showHp(int hp);
    void showReviveCount();
    void showRegrationCount();
    void detectionWithHeroHp();
    void keepingKillMethodIn(int streak);
    void keepingKillMethodOut();
    void runComboTimeline(const std::string& name);
    void wearAngryAura();
    void removeAngryAura();
    void endPowerUp();
    void tempLevelUpCallFun();
    void setHurtFlashVisible(bool visible);
    void invisulSprite() { setHurtFlashVisible(false); }

    void stopBattle();
    /// Behind a dialog, or a text or pointer of the tutorial. The pause dialog must not open over those.
    bool isStopped() const;
    void onPauseClicked() { pause(); }
    void onPowerClicked() {}
    void onBossWarningCallBack();
    void gameWinSelector();
    void onClearCallBack();
    void onClearOverCallBack();
    void caculateReviveCount();
    void reviveCreateHero();
    void onRegrationClicked();
    void regrationMethod();

    void checkIsCollide();
    void checkCollsionMonsterWithLaser();
    static void checkCollsionBossWithLaser(HeroLaser& laser);
    /// Returns whether the monster died of it.
    bool burnMonster(HeroLaser& laser, Monster& monster);

    const bool mIsLevelMode = isGameMode(kLevelMode);
    const bool mIsBossMode = isGameMode(kBossMode);

    bool mBattleHalted = false;  // until the first hero has flown in
    bool mIsPaused = false;
    bool mIsWon = false;
    bool mTakesTouchInput = false;
    bool mCanMoveHero = true;
    int mTickCount = 1;
    int mComboTimer = 0;  // steps since the last kill of a streak

    std::optional<DropKind> mDropId;
    Point mDropPoint;
    bool mDropGuidePending = true;

    // The owners of what the globals point at.
    RefPtr<MonsterPath> mPathBuilder;
    RefPtr<ObjectArray<Monster>> mMonsters = ObjectArray<Monster>::create();
    RefPtr<ObjectArray<DropObjects>> mDrops = ObjectArray<DropObjects>::create();
    RefPtr<ObjectArray<HeroLaser>> mLasers = ObjectArray<HeroLaser>::create();
    RefPtr<ObjectArray<UnitSprite>> mColliders = ObjectArray<UnitSprite>::create();

    WeakPtr<LevelManager> mLevelManager;  // it removes itself when the waves are over
    WeakPtr<HeroRegration> mHeroRegration;

    RefPtr<BitmapLabel> mGameLayerCoin;
    RefPtr<BitmapLabel> mReviveCountVar;
    RefPtr<BitmapLabel> mRegrationCountLabel;
    int mShownRegrationCount = 0;
    std::optional<int> mShownReviveCount;

    RefPtr<Sprite> mHpBar;
    std::array<RefPtr<Sprite>, kHpSegments> mDropBloods;
    std::array<RefPtr<Sprite>, kHpSegments - kFixedHpBoxes> mDropBloodBoxes;
    RefPtr<Node> mHurtNodeVar;
    std::array<RefPtr<Sprite>, 4> mHurtSpriteVars;

    RefPtr<Sprite> mKeepingKillVar;
    RefPtr<BitmapLabel> mKeepingKillFontVar;

    RefPtr<Node> mAngryNode;
    RefPtr<ProgressBar> mPowerBar;
    WeakPtr<Node> mAngryAura;
    WeakPtr<Node> mPowerUpParticle;
    WeakPtr<Node> mUpWordNode;
};

using GameLayerLoader = LayerLoader<GameLayer>;

}  // namespace lw::game
