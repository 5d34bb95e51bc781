/*
 * Runs the summon screen as a loop of timelines, with mIsReady as the gate between them. The end
 * of "Intro" decides whether the single summon is free and opens a new cycle; a draw closes the
 * gate, pays its prizes and plays "free" or "pay", whose end opens the gate for the get button.
 * That button closes it again and plays the matching "get" timeline, which leads back to "Intro".
 * Beside this loop, update refreshes the holdings and shows the tutorial steps. The counts and the
 * tutorial step live in the save, which the victory screen reads as well.
 */
#include "menus/GetLotteryLayer.h"

#include "battle/GameLayer.h"
#include "core/Log.h"
#include "data/Globals.h"
#include "host/Services.h"
#include "menus/BuyDialogLayer.h"
#include "menus/GameIntroduce.h"
#include "menus/Holdings.h"
#include "menus/NewbieGuide.h"
#include "services/Random.h"

namespace lw::game {
namespace {

constexpr float kDrawButtonOffset = -20;  // of its centre from mGoldDrawBtnNode

/// The summon is taught only once the first gift has been taken, whose dialog opens over this screen.
bool isTeaching(tutorial::Step step) {
    return GameData::isTutorialAt(step) &&
           GameData::getDataByKey(KEY_GUIDE_STAGE) == tutorial::kGiftBeforeLevel2;
}

}  // namespace

const ScreenFile screens::kLottery{"LotteryLayer.ccbi", "LotteryLayer", GetLotteryLayerLoader::loader()};

// The step is copied when the screen is made, and guideLuckyDraw moves the copy forward by itself.
GetLotteryLayer::GetLotteryLayer() : mGuideStep(getDataByKey(KEY_TUTORIAL_STEP)) {
    getLotteryLayer = this;
}

void GetLotteryLayer::bind(Bindings& layout) {
    layout.member("mFreePrizeNode", mFreePrize.node);
    layout.member("mFreePrizeLable", mFreePrize.label);
    for (int panel = 0; panel < kPanelCount; ++panel) {
        // The layout numbers its panels from 01 to 05, the array from 0 to 4.
        layout.member(formatted("mPayPrizeNode%02d", panel + 1), mPayPrizes[panel].node);
        layout.member(formatted("mPayPrizeLable%02d", panel + 1), mPayPrizes[panel].label);
    }
    for (const HeroIdentity& hero : kHeroes) {
        if (hero.number == HeroNumber::Pellan) continue;
        layout.member(formatted("mBuy%sLable", hero.name), mBuyLables[indexOf(hero.number)]);
    }
    layout.member("mGetRewardsNode", mGetRewardsNode);
    layout.member("mGoldDrawBtnNode", mGoldDrawBtnNode);
    layout.member("mVerdaxButton", mVerdaxButton);
    layout.member("mFreeSprite", mFreeSprite);
    layout.member("mOssaryCallLabel", mOssaryCallLabel);
    layout.member("mFreeLotteryCountLabel", mFreeLotteryCountLabel);
    layout.member("mNormalSummonLabel", mNormalSummonLabel);
    layout.member("mOrdinaryCallCOINSLabel", mOrdinaryCallCOINSLabel);
    layout.member("mGoldCOINSIcon", mGoldCOINSIcon);
    layout.member("mTenLotteryNode", mTenLotteryNode);
    layout.member("mTenLotteryLable", mTenLotteryLable);

    layout.button("mFreePrizeCliced", this, &GetLotteryLayer::onFreeLotteryclicked);
    layout.button("mSuperPrizeClicked", this, &GetLotteryLayer::onPayLotteryclicked);
    layout.button("mGetLotteryClicked", this, &GetLotteryLayer::onGetLotteryclicked);
    layout.button("mVerdaxClicked", this, &GetLotteryLayer::onBuyVerdaxClicked);
    layout.button("onLotteryBackClicked", this, &GetLotteryLayer::onCancleClicked);

    layout.callback("onIntroCall", this, &GetLotteryLayer::onIntroCall);
    layout.callback("onFreeLayerCallBack", this, &GetLotteryLayer::onFreeCall);
    layout.callback("onPayLayerCall", this, &GetLotteryLayer::onPayCall);
    layout.callback("mGetFreeCallback", this, &GetLotteryLayer::onBackCallBack);
    layout.callback("mPayPrizeCallback", this, &GetLotteryLayer::onBackCallBack);
}

void GetLotteryLayer::onNodeLoaded() {
    // Reseeds the generator on which the draws of this screen roll.
    chance().srand48(wallClock());
    mOrdinaryCallCOINSLabel->setText(std::to_string(kSummonPrice));
    showHoldings();
    scheduleUpdate();
}

void GetLotteryLayer::onEnter() {
    ModalLayer::onEnter();
    runTimeline("Intro");
}

void GetLotteryLayer::update(float /*seconds*/) {
    // Repeated on every frame, so that draws and heroes gained while the screen is open appear
    // without a call from whoever gave them.
    showHoldings();
    guideLuckyDraw();
}

void GetLotteryLayer::onFreeLotteryclicked() {
    if (!mIsReady) return;
    // Payment comes before the gate closes, so a refused payment leaves the screen ready for
    // another tap.
    if (payForSummon()) {
        mIsReady = false;
        // drawLottery takes the picture's size from this flag, so it must be set before the draw.
        mIsPaidDraw = false;
        runTimeline("free");
        drawLottery(getFreeRandomLottery01(), mFreePrize);
    }
    addToData(KEY_FREE_DRAWS_DONE, 1);
}

// Follows the face the button wore at the last intro. A free draw gained since then is not spent
// while the price is on show, and in every case but a free one the result is that of spendCoins.
bool GetLotteryLayer::payForSummon() const {
    if (mIsFreeDraw && getDataByKey(KEY_FREE_DRAWS) > 0) {
        addToData(KEY_FREE_DRAWS, -1);
        return true;
    }
    return spendCoins(kSummonPrice);
}

void GetLotteryLayer::payLotteryFunc() {
    if (!mIsReady) return;
    mIsReady = false;
    mIsPaidDraw = true;
    runTimeline("pay");
    // Read once, and raised only after the loop, so that all five panels come from the same row of
    // the script. On the tenth turn it is 9, the last row; from 10 on the prizes are rolled.
    const int turn = getDataByKey(KEY_FIVE_DRAWS_DONE);
    for (int panel = 0; panel < kPanelCount; ++panel)
        drawLottery(fiveDrawPrize(turn, panel), mPayPrizes[panel]);
    addToData(KEY_FIVE_DRAWS_DONE, 1);
}

void GetLotteryLayer::onGetLotteryclicked() {
    if (!mIsReady) return;
    // Stays closed until the next intro has ended, so nothing can be drawn while the prizes are
    // being put away.
    mIsReady = false;
    runTimeline(mIsPaidDraw ? "getPay" : "getFree");
}

void GetLotteryLayer::onBuyVerdaxClicked() {
    if (!isOwned(HeroNumber::Verdax)) recruitVerdax();
}

void GetLotteryLayer::onCancleClicked() {
    // The victory screen's update waits for this change before it points at its own back button.
    // Closing at another step leaves the tutorial where it is. The save comes before the removal,
    // which may destroy this object.
    if (getDataByKey(KEY_TUTORIAL_STEP) == tutorial::kPointAtSummonBack)
        saveDataByKeyValue(KEY_TUTORIAL_STEP, tutorial::kPointAtVictoryBack);
    removeFromParent();
}

void GetLotteryLayer::onIntroCall() {
    // Settles the button's face and mIsFreeDraw before taps count again, so that the price shown
    // is the one payForSummon goes by.
    freeHandle();
    mIsReady = true;
    startCycle();
    getTenhandle();
    if (isTeaching(tutorial::kPointAtSummonBack)) NewbieGuide::pointAtBackButton(*this);
}

void GetLotteryLayer::onFreeCall() {
    // Lets the get button act. The cycle is not renewed here, so its limits hold until the next
    // intro ends.
    mIsReady = true;
    if (isTeaching(tutorial::kPointAtPrize))
        NewbieGuide::pointAt(*this, NewbieGuide::kHighZOrder, mGetRewardsNode->position());
}

void GetLotteryLayer::onPayCall() {
    // The counter moves on when the prizes have been shown, although the turn was saved at the
    // tap.
    getTenhandle();
    mIsReady = true;
}

void GetLotteryLayer::onBackCallBack() {
    runTimeline("Intro");
}

void GetLotteryLayer::showHoldings() {
    mFreeLotteryCountLabel->setText(std::to_string(getDataByKey(KEY_FREE_DRAWS)));
    for (const HeroIdentity& hero : kHeroes) {
        TextLabel* label = mBuyLables[indexOf(hero.number)];
        // Pellan's entry is never bound and stays null. A hero not yet owned keeps the text from
        // the layout.
        if (label && isOwned(hero.number)) label->setText("已获得");
    }
}

// Called at the end of an intro alone, so the face holds for the whole cycle even though the
// number on it is refreshed on every frame.
void GetLotteryLayer::freeHandle() {
    mIsFreeDraw = getDataByKey(KEY_FREE_DRAWS) > 0;
    mFreeSprite->setVisible(mIsFreeDraw);
    mFreeLotteryCountLabel->setVisible(mIsFreeDraw);
    mOssaryCallLabel->setVisible(mIsFreeDraw);
    mNormalSummonLabel->setVisible(!mIsFreeDraw);
    mOrdinaryCallCOINSLabel->setVisible(!mIsFreeDraw);
    mGoldCOINSIcon->setVisible(!mIsFreeDraw);
}

void GetLotteryLayer::getTenhandle() {
    const int turns = getDataByKey(KEY_FIVE_DRAWS_DONE);
    // After nine turns the label reads 9/10; after the tenth the node is hidden for good. The 10
    // is written into the text below, so it must change together with kScriptedTurns.
    mTenLotteryNode->setVisible(turns < kScriptedTurns);
    if (turns >= kScriptedTurns) return;
    logLine("%d", turns);
    mTenLotteryLable->setText(formatted("已进行%d/10", turns));
}

// The screen stays modal all through its lesson: between two pointers a tap would otherwise reach the
// victory screen's back button, which lies hidden under it.
void GetLotteryLayer::guideLuckyDraw() {
    // The save may stay at one step for many frames. Since the copy moves on as soon as something
    // is shown, each text or pointer is added once; the saved step must match too, so the next one
    // waits until the player has passed this one.
    if (mGuideStep == tutorial::kSummonText && isTeaching(tutorial::kSummonText)) {
        addChild(GameIntroduce::creatGameIntroduce(GameIntroduce::Text::Summon));
        ++mGuideStep;
    } else if (mGuideStep == tutorial::kPointAtDraw && isTeaching(tutorial::kPointAtDraw)) {
        if (!mGoldDrawBtnNode->isShown()) return;  // or a quick tap would pass the step and draw nothing
        const Size window = contentSize();
        // The node's place is measured from the middle of the window. With a width of 640 and the
        // node at 100, the pointer goes to 320 + 100 - 20 = 400.
        const float x = window.width / 2 + mGoldDrawBtnNode->position().x + kDrawButtonOffset;
        NewbieGuide::pointAt(*this, NewbieGuide::kHighZOrder, {x, window.height / 5});
        ++mGuideStep;
    }
}

void GetLotteryLayer::openBuyDilogLayer(int request) {
    // The dialog needs a battle to lie over; without one the request is dropped.
    if (gamelayer) BuyDialogLayer::ask(*gamelayer, DialogKind::Lottery, request);
}

void GetLotteryLayer::clearBlessBall() {
    saveDataByKeyValue(KEY_ORB_COUNT, 0);
    // Counts through the keys, so the seven orb keys must keep consecutive values.
    for (int key = KEY_ORB_1; key <= KEY_ORB_7; ++key) saveBoolDataByKey(key, false);
}

}  // namespace lw::game
