/*
 * Steers the game's menus as a player would, by waiting for buttons and touching them, and checks
 * the stored save to learn whether a press took effect. Most steps go through pressWhenOffered,
 * which turns a button that does not come into a Failure instead of a hang. The larger routes are
 * chains of these steps, and each relies on the one before it having reached its screen. Only the
 * functions that write a save go round the menus, and they have to run before the screens that
 * depend on it.
 */
#include "Menus.h"

#include <algorithm>
#include <numeric>

#include "Player.h"
#include "Stage.h"
#include "core/Log.h"
#include "core/Step.h"
#include "data/GameData.h"
#include "host/Services.h"
#include "menus/NewbieGuide.h"
#include "menus/UpgradeLadder.h"
#include "scene/Director.h"
#include "ui/Button.h"

namespace lw::playtest {
namespace {

using namespace game;

constexpr double kPatience = 10;  // seconds, for anything that must come
constexpr double kPause = 0.5;    // between a player's presses
constexpr int kMostDrags = 20;

Rect window() {
    return Rect::of(director().winSize());
}

int stored(SaveKey key) {
    return GameData::getDataByKey(key);
}

// Returns only once the condition holds, so callers need not check it again.
void expect(Player& player, const std::function<bool()>& condition, const std::string& what) {
    if (!player.waitFor(condition, kPatience)) throw Failure("waited in vain for " + what);
}

// A button that is missing, disabled or part of a scene change in progress counts as not offered.
bool isOffered(const std::string& callback) {
    const Button* button = findButton(callback);
    return button && button->isEnabled() && !director().isChangingScene();
}

/// Waits for the button, and a moment longer for it to come to rest.
void pressWhenOffered(Player& player, const std::string& callback) {
    expect(
        player, [&] { return isOffered(callback); }, callback);
    player.wait(kPause);
    player.press(callback);
}

/// Visible, but perhaps outside the window.
Point placeOfButton(const std::string& callback) {
    const std::vector<Button*> buttons = findButtons(callback);
    if (buttons.empty()) throw Failure("no visible button " + callback);
    return buttons.front()->worldBox().center();
}

/// A touch that begins on a level's button does not drag the map.
Point bareSpotOfMap() {
    constexpr float kSpacing = 40;
    const std::vector<Button*> buttons = findButtons();
    // Tries a row at half the window's height: in a window 640 wide, x = 40, 80 and so on up to
    // 600.
    for (Point spot{kSpacing, window().center().y}; spot.x < window().width; spot.x += kSpacing) {
        if (std::ranges::none_of(buttons, [spot](const Button* button) { return button->isUnder(spot); })) {
            return spot;
        }
    }
    throw Failure("the map has no place to drag it by");
}

void openMainMenu(Player& player) {
    if (isOnStage("SplashLayer")) player.tap(window().center());
    player.until("MainMenu");
    player.wait(1);
}

void chooseHero(Player& player, HeroNumber hero) {
    // The strip is not in hero order: index 2 presses mPlayer05Clicked and index 4 presses
    // mPlayer03Clicked.
    constexpr int kStripPlaces[] = {1, 2, 5, 4, 3};  // by hero number
    constexpr float kReach = 200;                    // from the middle, clear of the strip's arrows
    const std::string callback = formatted("mPlayer0%dClicked", kStripPlaces[indexOf(hero)]);
    const Point place = placeOfButton(callback);
    const float middle = window().center().x;
    if (std::abs(place.x - middle) > kReach) {
        // The drag starts on the button's side and crosses the middle. With the middle at 320 and
        // the button at 600, the finger goes from 520 to 120.
        const float side = std::copysign(kReach, place.x - middle);
        player.drag({middle + side, place.y}, {middle - side, place.y});
    }
    pressWhenOffered(player, callback);
}

bool canAffordUpgrade() {
    const int level = stored(KEY_UPGRADE_LEVEL);
    // The entry at level + 1 is the price of the next upgrade. The check for the top level has to
    // come first, as it keeps the index within the prices.
    return level < GameData::kTopUpgradeLevel && stored(KEY_COINS) >= GoldConsumptionArr[level + 1];
}

void collectAward(Player& player) {
    pressWhenOffered(player, "mGetAwardsClicked");
    player.until("GetLotteryLayer");
    answerPrompts(player);
    // The prompts may already have led away from the summon screen, so it is looked for again.
    if (isOnStage("GetLotteryLayer")) takeSummons(player);
}

}  // namespace

// Deals with one prompt at most. A reward is confirmed before a text or a pointer is considered,
// and nothing is touched during a scene change.
bool answerPrompt(Player& player) {
    if (director().isChangingScene()) return false;
    if (isOffered("onGuiderSureClicked")) {
        pressWhenOffered(player, "onGuiderSureClicked");
    } else if (isOnStage("GameIntroduce")) {
        player.tap(window().center());
    } else if (const auto* pointer = find<NewbieGuide>()) {
        // Taken before the wait, because the guide may no longer exist once the game has moved on.
        const Point target = pointer->clickScope().center();
        player.wait(kPause);
        player.tap(target);
    } else {
        return false;
    }
    return true;
}

void answerPrompts(Player& player) {
    constexpr int kQuietPauses = 8;
    constexpr int kMostPrompts = 50;
    // Eight quiet pauses of 0.5 s end the loop, 4 s in all. After an answer the loop's own
    // increment makes the count 1, so seven more are enough. The 51st answer throws.
    for (int quiet = 0, answered = 0; quiet < kQuietPauses; ++quiet) {
        player.wait(kPause);
        if (isOnStage("LoadingLayer")) return;
        if (!answerPrompt(player)) continue;
        quiet = 0;
        if (++answered > kMostPrompts) throw Failure("the tutorial goes round in circles");
    }
}

void openLevelMap(Player& player) {
    openMainMenu(player);
    pressWhenOffered(player, "mLevelStartControl");
    player.until("LevelLayer");
}

void openBossMode(Player& player) {
    openMainMenu(player);
    // While the mode is locked, the first press on its button leads to the purchase, and the press
    // after that enters.
    if (!GameData::getBoolDataByKey(KEY_BOSS_MODE_UNLOCKED)) {
        pressWhenOffered(player, "mBossStartControl");
        pressWhenOffered(player, "mBuySureClicked");
    }
    pressWhenOffered(player, "mBossStartControl");
    player.until("BossModeLayer");
}

void chooseLevel(Player& player, int level) {
    constexpr float kMargin = 150;  // clear of the hub's bar
    constexpr float kLongestDrag = 300;
    const std::string callback = formatted("onLevelClicked%02d", level);
    player.until("LevelLayer");
    // The button's height and the bare spot are looked up anew for each drag, since both shift
    // with the map.
    for (int drags = 0; drags < kMostDrags; ++drags) {
        const float height = placeOfButton(callback).y;
        if (height > kMargin && height < window().height - kMargin) break;
        const Point spot = bareSpotOfMap();
        // The finger covers half the way from the button to the spot, 300 points at most. With the
        // spot at 568 and the button at 1368, half is -400, which is cut to -300.
        player.drag(spot, spot + Point{0, std::clamp((spot.y - height) / 2, -kLongestDrag, kLongestDrag)});
    }
    pressWhenOffered(player, callback);
    player.until("GameStartLayer");
}

void chooseBoss(Player& player, int boss, int difficulty) {
    constexpr const char* kDifficulties[] = {"onEasyClicked", "onMediumClicked", "onHardClicked"};
    player.until("BossModeLayer");
    // Counts from page 1, so boss 3 takes two presses.
    for (int page = 1; page < boss; ++page) pressWhenOffered(player, "onPageRightButton");
    pressWhenOffered(player, "onBossModeStartButton");
    pressWhenOffered(player, kDifficulties[difficulty - 1]);
    player.until("GameStartLayer");
}

void buyUpgrades(Player& player) {
    if (!canAffordUpgrade()) return;
    pressWhenOffered(player, "mPlayerUpgradeClicked");
    while (canAffordUpgrade()) {
        // Remembered before the press. Waiting for the stored level to pass it keeps the loop from
        // judging the next purchase by old numbers.
        const int level = stored(KEY_UPGRADE_LEVEL);
        pressWhenOffered(player, "upgradeClicked");
        expect(
            player, [level] { return stored(KEY_UPGRADE_LEVEL) > level; }, "the upgrade");
    }
    pressWhenOffered(player, "mBackControl");
    player.until("GameStartLayer");
}

void startBattle(Player& player, HeroNumber hero) {
    chooseHero(player, hero);
    // The first press on the free hero only takes him.
    if (!GameData::getBoolDataByKey(ownedKeyOf(hero))) pressWhenOffered(player, "mStartGameClicked");
    pressWhenOffered(player, "mStartGameClicked");
    player.until("GameLayer");
}

// Flies in legs with one pilot, which keeps its state between them. A leg that stops for the
// tutorial is followed by another only if a prompt could be answered; otherwise the result says
// Tutorial.
Flight playBattle(Player& player, double seconds) {
    Pilot pilot(player);
    Flight total;
    do {
        // Only steps flown use up the time, not those spent on prompts. Of 90 s, a first leg of 30
        // s leaves 60.
        const Flight leg = pilot.fly(seconds - total.steps * kStepSeconds);
        // The outcome is that of the latest leg, while the counts add up over all of them.
        total = {leg.outcome, total.steps + leg.steps, total.bossSteps + leg.bossSteps,
                 total.hits + leg.hits};
    } while (total.outcome == Outcome::Tutorial && answerPrompt(player));
    return total;
}

void takeSummons(Player& player) {
    for (int left = stored(KEY_FREE_DRAWS); left > 0; --left) {
        pressWhenOffered(player, "mFreePrizeCliced");
        // The count must fall before the prize is collected, and the draw button must be back
        // before the next round. The latter is awaited after the last draw as well, so that the
        // way back starts from the summon screen.
        expect(
            player, [left] { return stored(KEY_FREE_DRAWS) < left; }, "the summon");
        pressWhenOffered(player, "mGetLotteryClicked");
        expect(
            player, [] { return isOffered("mFreePrizeCliced"); }, "the next summon");
    }
    pressWhenOffered(player, "onLotteryBackClicked");
}

void leaveBattle(Player& player) {
    if (isOnStage("GameWinLayer") && GameData::getBoolDataByKey(KEY_LEVEL_AWARD_PENDING))
        collectAward(player);
    // Asked again because collecting the award may have led elsewhere. On none of these screens
    // the function returns without waiting for the hub.
    if (isOnStage("GameWinLayer")) {
        pressWhenOffered(player, "mBackLevelClicked");
    } else if (isOnStage("BossWinLayer")) {
        pressWhenOffered(player, "mBossWinbackClicked");
    } else if (isOnStage("GameReviveScene")) {
        pressWhenOffered(player, "mReviveCancleClicked");
    } else {
        return;
    }
    player.until("TemplateALayer");
}

void skipTutorial() {
    GameData::saveBoolDataByKey(KEY_TUTORIAL_ON, false);
    GameData::saveDataByKeyValue(KEY_TUTORIAL_STEP, tutorial::kFinished);
    GameData::saveDataByKeyValue(KEY_GUIDE_STAGE, tutorial::kGiftBeforeLevel3 + 1);
}

// The upgrade level itself is left alone. The coins pay for exactly the wanted upgrades only if
// the save has none yet.
void writeSave(const Progress& progress) {
    skipTutorial();
    // To play level 4, three levels count as cleared.
    GameData::saveDataByKeyValue(KEY_LEVELS_CLEARED, progress.level - 1);
    GameData::saveDataByKeyValue(KEY_CURRENT_LEVEL, progress.level);
    GameData::saveDataByKeyValue(KEY_COINS, priceOfUpgrades(progress.upgradeLevel));
    GameData::saveDataByKeyValue(KEY_REVIVE_ITEMS, progress.reviveItems);
    GameData::saveBoolDataByKey(ownedKeyOf(progress.hero), true);
}

void enterLevel(Player& player, const Progress& progress) {
    writeSave(progress);
    openLevelMap(player);
    chooseLevel(player, progress.level);
    buyUpgrades(player);
    startBattle(player, progress.hero);
}

int priceOfUpgrades(int upgradeLevel) {
    // The end is exclusive, hence the + 1: for level 2 it adds entries 0, 1 and 2.
    return std::accumulate(std::begin(GoldConsumptionArr), std::begin(GoldConsumptionArr) + upgradeLevel + 1,
                           0);
}

}  // namespace lw::playtest
