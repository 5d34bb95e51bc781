/*
 * Runs the main menu: its mode buttons, badges, back key and daily sign-in. A mode button goes
 * through leaveFor, which saves the mode and plays the out timeline; the hub replaces the menu
 * only when onOutCallBack fires. For the sign-in, getCurrentTime compares today with the saved
 * date and opens the dialog, and onSginClose pays the prize. Both paths clear mMenuEnabled, which
 * the mode, settings and lottery buttons and the back key test first; only onSginClose sets it
 * again.
 */
#include "menus/MainMenu.h"

#include <algorithm>
#include <ctime>
#include <tuple>

#include "core/Log.h"
#include "data/GameConfig.h"
#include "host/Services.h"
#include "menus/BuyDialogLayer.h"
#include "menus/GameIntroduce.h"
#include "menus/Holdings.h"
#include "menus/NewbieGuide.h"
#include "scene/Director.h"
#include "shell/Pictures.h"
#include "shell/Sounds.h"

namespace lw::game {
namespace {

struct Prize {
    SaveKey key;
    int amount;
};

/// By day of the sign-in week.
constexpr Prize kSignInPrizes[] = {{KEY_COINS, 500},      {KEY_TRANSFORM_ITEMS, 1}, {KEY_COINS, 5000},
                                   {KEY_REVIVE_ITEMS, 1}, {KEY_COINS, 10000},       {KEY_TRANSFORM_ITEMS, 2},
                                   {KEY_COINS, 20000}};
constexpr int kSignInDays = std::size(kSignInPrizes);

int signInDay() {
    // The clamp keeps the result a valid day for the table, whatever is saved: 8 reads as 7.
    return std::clamp(GameData::getDataByKey(KEY_SIGN_IN_DAY), 1, kSignInDays);
}

}  // namespace

const ScreenFile screens::kMainMenu{"MainMenuScene.ccbi", "MainMenuScene", MainMenuLoader::loader()};

void MainMenu::bind(Bindings& layout) {
    layout.member("mBossLockVar", mBossLockVar);
    layout.member("mBossChlangeVar", mBossChlangeVar);
    layout.member("mBossLableVar", mBossLableVar);
    layout.member("mStartNode", mStartNode);
    layout.member("mLuckyDrawNode", mLuckyDrawNode);
    layout.member("mFreeLotteryCountLabel", mFreeLotteryCountLabel);
    layout.member("mFreeLotteryCountSprite", mFreeLotteryCountSprite);
    layout.button("mLevelStartControl", this, &MainMenu::onLevelModeClicked);
    layout.button("mBossStartControl", this, &MainMenu::onBossModeClicked);
    layout.button("mStrengtenControl", this, &MainMenu::onStrotnenHeoClicked);
    layout.button("onSettingControl", this, &MainMenu::onSettingClicked);
    layout.button("mLotteryClicked", this, &MainMenu::onLotteryClicked);
    layout.button("mSignClicked", this, &MainMenu::onSginClicked);
    layout.button("mSureClicked", this, &MainMenu::onSginClose);
    layout.callback("mOutCallBack", this, &MainMenu::onOutCallBack);
}

void MainMenu::onEnter() {
    ScreenSwitchLayer::onEnter();
    // Badges are set once here so that they are right before the first update runs.
    showBadges();
    scheduleUpdate();
    gameConfig().setIsDraw(false);
    enableKeys();
    startMenuMusic();
    if (isTutorialAt(tutorial::kWelcomeText)) startGameIntroduced();
    if (isTutorialAt(tutorial::kPointAtLevelButton)) startGuide();
}

void MainMenu::onEnterTransitionDidFinish() {
    dropAllPictures();
    director().purgeCachedData();
    ScreenSwitchLayer::onEnterTransitionDidFinish();
}

void MainMenu::update(float /*seconds*/) {
    showBadges();
}

void MainMenu::showBadges() {
    // This is asked again on each frame, so the lock goes as soon as boss mode is unlocked,
    // without a call from whoever unlocked it.
    mBossLockVar->setVisible(!getBoolDataByKey(KEY_BOSS_MODE_UNLOCKED));
    showFreeSummons(*mFreeLotteryCountSprite, *mFreeLotteryCountLabel);
}

void MainMenu::startGameIntroduced() {
    addChild(GameIntroduce::creatGameIntroduce(GameIntroduce::Text::Welcome, this), NewbieGuide::kHighZOrder);
}

void MainMenu::startGuide() {
    const Point toButton{director().winSize().width / 20, 0};
    NewbieGuide::pointAt(*this, NewbieGuide::kHighZOrder, mStartNode->position() + toButton);
}

void MainMenu::onLevelModeClicked() {
    if (mMenuEnabled) leaveFor(kLevelMode);
}

void MainMenu::onStrotnenHeoClicked() {
    if (mMenuEnabled) leaveFor(kStrengthenMode);
}

void MainMenu::onBossModeClicked() {
    if (!mMenuEnabled) return;
    // leaveFor plays the click itself, so the sound below belongs only to the locked case, which
    // offers the purchase instead.
    if (getBoolDataByKey(KEY_BOSS_MODE_UNLOCKED)) return leaveFor(kBossMode);
    playSound(sound::kClick);
    BuyDialogLayer::ask(*this, DialogKind::LevelBuy);
}

void MainMenu::onSettingClicked() {
    if (!mMenuEnabled) return;
    playSound(sound::kClick);
    openLayer(screens::kSettings);
}

void MainMenu::onLotteryClicked() {
    if (!mMenuEnabled) return;
    playSound(sound::kClick);
    openLotteryLayer(screens::kLottery);
}

void MainMenu::keyBackClicked() {
    // The back key is dead during the first tutorial steps, so that the exit dialog cannot cover
    // their text or pointer.
    if (isTutorialAt(tutorial::kWelcomeText) || isTutorialAt(tutorial::kPointAtLevelButton)) return;
    if (!mMenuEnabled || !gameConfig().getIsAndroidBack()) return;
    // Lowering the flag stops a second press from opening another exit dialog. The key stays off
    // until the flag is raised again.
    gameConfig().setIsAndroidBack(false);
    playSound(sound::kClick);
    openLayer(screens::kExitDialog);
}

void MainMenu::leaveFor(const char* mode) {
    // An exit dialog opened now would vanish with the menu, and hold the back key for good.
    mMenuEnabled = false;
    loaingTemp();
    playSound(sound::kClick);
    // The mode is saved before the timeline starts, so it is in place by the time the hub is
    // brought in.
    saveDataByKeyValue(KEY_GAME_MODE, mode);
    runTimeline("out");
}

void MainMenu::onOutCallBack() {
    replaceLayer(screens::kHub);
}

void MainMenu::getCurrentTime() {
    constexpr int kFirstYear = 1900;
    const std::time_t now = wallClock();
    std::tm today{};
    localtime_r(&now, &today);
    // localtime_r counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
    mSignYear = today.tm_year + kFirstYear;
    mSignMonth = today.tm_mon + 1;
    mSignDate = today.tm_mday;

    const std::tuple lastSigned{getDataByKey(KEY_SIGN_IN_YEAR), getDataByKey(KEY_SIGN_IN_MONTH),
                                getDataByKey(KEY_SIGN_IN_DATE)};
    // Tuples compare the year first, then the month, then the day, so 1 February beats 31 January
    // although its day is smaller. An equal date, or a clock set back, is not greater and plays
    // the plain intro.
    if (std::tie(mSignYear, mSignMonth, mSignDate) > lastSigned) return showSignDilogue();
    runTimeline("intro");
}

void MainMenu::showSignDilogue() {
    mMenuEnabled = false;
    // Closing the dialog on day 7 leaves 8 behind, and the next sign-in starts the week again at
    // 1. Without this the clamp in signInDay would repeat day 7. It has to come before the
    // timeline is chosen.
    if (getDataByKey(KEY_SIGN_IN_DAY) > kSignInDays) saveDataByKeyValue(KEY_SIGN_IN_DAY, 1);
    runTimeline(formatted("sign0%d", signInDay()));
    // The date is saved when the dialog opens, so it opens once a day. The prize and the step to
    // the next day wait for onSginClose.
    saveDataByKeyValue(KEY_SIGN_IN_YEAR, mSignYear);
    saveDataByKeyValue(KEY_SIGN_IN_MONTH, mSignMonth);
    saveDataByKeyValue(KEY_SIGN_IN_DATE, mSignDate);
}

void MainMenu::onSginClicked() {
    playSound(sound::kShop);
    runTimeline("signFinish");
    addToData(KEY_FREE_DRAWS, 1);
}

void MainMenu::onSginClose() {
    playSound(sound::kShop);
    mMenuEnabled = true;
    // Pay before moving the day on: on day 3 this gives 5000 coins and then stores 4. The other
    // way round, the player would get the prize for day 4.
    getPrize();
    addToData(KEY_SIGN_IN_DAY, 1);
    runTimeline("signOut");
}

void MainMenu::getPrize() {
    // Days count from 1 and the table from 0.
    const Prize& prize = kSignInPrizes[signInDay() - 1];
    addToData(prize.key, prize.amount);
}

}  // namespace lw::game
