/*
 * Settles a won battle against the save and then leads the player on. Loading the layout shows the
 * results, pays the coins and records the clear; entering then picks the "award" or the "win"
 * timeline by the pending-award flag, which leaving clears. On the award path the get button
 * starts a timer that adds a free draw, opens the summon screen and offers a tutorial gift that is
 * due. The battle's figures come from gameConfig() and the level's award from gamelayer, so both
 * must still hold the finished battle when the screen opens. Meanwhile update waits for the summon
 * screen to move the tutorial on.
 */
#include "menus/GameWinLayer.h"

#include "battle/GameLayer.h"
#include "core/Log.h"
#include "data/Documents.h"
#include "data/GameConfig.h"
#include "data/Globals.h"
#include "host/Services.h"
#include "menus/NewbieGuide.h"
#include "scene/Director.h"
#include "services/Analytics.h"
#include "services/Random.h"
#include "shell/Sounds.h"

namespace lw::game {
namespace {

constexpr int kCoinsPerStreakKill = 10;
constexpr float kSummonDelay = 1.5f;  // while the chest opens
constexpr int kClickOnlyStage = 6;

/// A high score is shown as one of the two nearest of 2500, 3500, 4500...
std::int64_t shownScore(int score) {
    // A score of 4999 is shown as it is. For 7300, (7300 - 2500) / 1000 gives 4, and the coin toss
    // adds 0 or 1, so the screen shows 6500 or 7500. This touches the display alone; the stored
    // score keeps its value.
    constexpr int kHighestExact = 4999;
    constexpr int kOffset = 2500;
    constexpr std::int64_t kGrain = 1000;
    if (score <= kHighestExact) return score;
    return kOffset + kGrain * ((score - kOffset) / kGrain + chance().below(2));
}

// The percentage applies to the gold and not to the streak. With 200 gold, a bonus of 15 and a
// best streak of 12, the sum is 200 * 1.15 + 12 * 10 = 350. A negative balance is left as it is
// and receives nothing.
void payCoins(int gold, int bestStreak) {
    if (GameData::getDataByKey(KEY_COINS) < 0) return;
    const double bonus = GameData::getFloatDataByKey(KEY_COIN_BONUS) * 0.01;
    GameData::addToData(KEY_COINS, gold * (1 + bonus) + bestStreak * kCoinsPerStreakKill);
}

void recordClear(int level) {
    // With 3 levels cleared, winning level 4 raises the count to 4, while winning level 2 again
    // changes nothing. The count grows by one instead of taking the level's number, so the two
    // agree as long as levels are first won in order.
    if (level > GameData::getDataByKey(KEY_LEVELS_CLEARED)) {
        GameData::addToData(KEY_LEVELS_CLEARED, 1);
        GameData::addToData(KEY_FIRST_CLEAR_COUNT, 1);
    }
    // Stands outside the first-clear test, so winning the last level again also sets the switch,
    // which does no harm when it is already on.
    if (level == kLevelCount) GameData::saveBoolDataByKey(KEY_ALL_BOSSES_OPEN, true);
}

/// The last gift belongs to the preparation screen, but a victory makes up for it if it was missed there.
bool isGiftDue(int stage, int level) {
    return (stage == tutorial::kGiftAfterLevel1 && level == 1) ||
           (stage == tutorial::kGiftAfterLevel2 && level == 2) || stage == tutorial::kGiftBeforeLevel3;
}

}  // namespace

const ScreenFile screens::kLevelVictory{"GameWinScene.ccbi", "GameWinScene", GameWinLayerLoader::loader()};

GameWinLayer::~GameWinLayer() {
    gameConfig().setComplexTag(0);
}

void GameWinLayer::bind(Bindings& layout) {
    layout.member("mGetCoinsVar", mGetCoinsVar);
    layout.member("mGetGoldVar", mGetGoldVar);
    layout.member("mGetScoreVar", mGetScoreVar);
    layout.member("mKillMonsterTotalVar", mKillMonsterTotalVar);
    layout.member("mKeepingKillVar", mKeepingKillVar);
    layout.member("mBoxCloseNode", mBoxCloseNode);
    layout.member("mBackLevelNode", mBackLevelNode);
    layout.button("mBackLevelClicked", this, &GameWinLayer::onCloseLayerClicked);
    layout.button("mGetAwardsClicked", this, &GameWinLayer::onGetCoinClicked);
}

// The window size must be known before boxAniamtion, which places the chest by it. This runs once
// for each screen; a second call of gameWins would pay the battle again.
void GameWinLayer::onNodeLoaded() {
    clearCacheData();
    winSize = director().winSize();
    gameWins();
    boxAniamtion();
}

void GameWinLayer::onEnter() {
    ModalLayer::onEnter();
    gameConfig().setIsPuaseGame(true);
    // Read here and cleared in onExit, so the award is paid on the first entry and a later one
    // plays the plain "win" timeline.
    const bool firstClear = getBoolDataByKey(KEY_LEVEL_AWARD_PENDING);
    logLine("IS_LEVEL_AWARDS:%d", firstClear);
    if (firstClear) {
        gameAwards();
    } else {
        runTimeline("win");
    }
    scheduleUpdate();
}

void GameWinLayer::onExit() {
    ModalLayer::onExit();
    saveBoolDataByKey(KEY_LEVEL_AWARD_PENDING, false);
    gameConfig().setIsPuaseGame(false);
}

void GameWinLayer::update(float /*seconds*/) {
    // The step is set by the summon screen's back button while that screen covers this one, so it
    // is looked for on every frame. Once the pointer is up the updates stop, or each frame would
    // add another.
    if (!isTutorialAt(tutorial::kPointAtVictoryBack)) return;
    if (getDataByKey(KEY_GUIDE_STAGE) != tutorial::kGiftBeforeLevel2) return;
    unscheduleUpdate();
    NewbieGuide::pointAt(*this, NewbieGuide::kLowZOrder, {mBackLevelNode->position().x, winSize.height / 5});
}

void GameWinLayer::clearCacheData() {
    mHero = nullptr;
    mPropsBatchNode = nullptr;
}

void GameWinLayer::gameWins() {
    const GameConfig& battle = gameConfig();
    // This is the gold as collected. The balance grows by more when payCoins adds the bonus and
    // the streak.
    mGetGoldVar->setText(std::to_string(battle.getGoldValue()));
    mGetScoreVar->setText(std::to_string(shownScore(battle.getScoreValue())));
    mKeepingKillVar->setText(std::to_string(battle.getKeeppingKillHighScore()));
    mKillMonsterTotalVar->setText(std::to_string(battle.getKillMonsterTotal()));

    payCoins(battle.getGoldValue(), battle.getKeeppingKillHighScore());
    analytics().finishLevel(formatted("level%d", currentLevel()));
    recordClear(currentLevel());
}

void GameWinLayer::gameAwards() {
    runTimeline("award");
    // Without a battle or a level configuration there is no award to read: the timeline still
    // plays, the label keeps the layout's text and nothing is paid.
    if (!gamelayer || gamelayer->mLevelConfigVector.empty()) return;
    const int award = gamelayer->mLevelConfigVector.front().awards;
    mGetCoinsVar->setText(std::to_string(award));
    addToData(KEY_COINS, award);
}

void GameWinLayer::boxAniamtion() {
    Node* box = getAnimationNode("Animations/Box.ccbi");
    if (!box) return;
    // Shifts the chest's layout back by half a window, so that the middle of a window-sized layout
    // falls on the node. In a window of 640 by 960 that is (-320, -480).
    box->setPosition(-winSize.center());
    mBoxCloseNode->addChild(box);
}

// The coins were already added by gameAwards. The tap only plays the show and starts the way to
// the summon.
void GameWinLayer::onGetCoinClicked() {
    playSound(sound::kBack);
    runTimeline("winAward");
    scheduleOnce(&GameWinLayer::callOssary, kSummonDelay);
}

void GameWinLayer::callOssary() {
    // Saved before the summon screen opens, so that its intro finds a count above zero and offers
    // the draw for nothing. The gift comes last, to lie over that screen.
    addToData(KEY_FREE_DRAWS, 1);
    openLotteryLayer(screens::kLottery);
    offerGift();
}

void GameWinLayer::offerGift() {
    const int stage = getDataByKey(KEY_GUIDE_STAGE);
    const bool due = isGiftDue(stage, currentLevel());
    // At kClickOnlyStage the sound plays even when no gift is due, and the method then ends at the
    // next line.
    if (due || stage == kClickOnlyStage) playSound(sound::kClick);
    if (!due) return;
    gameConfig().setGuideTag(stage);
    openGuideLayer(screens::kGuideReward);
}

void GameWinLayer::onCloseLayerClicked() {
    playSound(sound::kBack);
    loaingTemp();
    if (gamelayer) {
        gamelayer->pauseGame();
        gamelayer->backLevelLayer();
    }
    // Comes last, since it may release the final reference to this object; no member may be used
    // after it.
    removeFromParent();
}

}  // namespace lw::game
