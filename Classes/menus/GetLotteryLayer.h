// The summon screen, where the lantern spirit Ossary grants prizes one or five at a time. It covers the
// screen that opened it until its back button removes it.
//
// A prize is paid in the step that draws it; the layout's timelines only pace the show. A cycle lasts from
// one "Intro" to the next, and gives at most one hero and four of the smallest prize.
#pragma once

#include <array>

#include "shell/ModalLayer.h"
#include "ui/Button.h"

namespace lw::game {

enum class PrizeCode {
    Coins888 = 1,
    Coins2888,
    Coins8888,
    Coins18888,
    Coins38888,
    Transform1,
    Transform2,
    Revive1,
    Revive2,
    Verdax,
    Ravok,
    Tavik,
    Kestrin,
};

class GetLotteryLayer : public ModalLayer {
public:
    static constexpr int kSummonPrice = 5000;
    static constexpr int kPanelCount = 5;
    static constexpr int kScriptedTurns = 10;

    static GetLotteryLayer* create() { return make<GetLotteryLayer>(); }

    GetLotteryLayer();

    /// One draw from the single summon's table.
    static PrizeCode getFreeRandomLottery01();
    /// One draw from the five-draw's table.
    static PrizeCode getRandomLottery01();

    // For the wish orbs. The game leaves them dormant.

    /// Offers the missing orbs over the battle; `request` is 1 to 6.
    static void openBuyDilogLayer(int request);
    static void clearBlessBall();

private:
    /// Where one prize is shown.
    struct PrizePanel {
        RefPtr<Node> node;
        RefPtr<BitmapLabel> label;
    };

    void bind(Bindings& layout) override;
    void onNodeLoaded() override;
    void onEnter() override;
    void update(float seconds) override;

    // Buttons.
    void onFreeLotteryclicked();
    void onPayLotteryclicked() { payLotteryFunc(); }
    void onGetLotteryclicked();
    void onBuyVerdaxClicked();
    void onCancleClicked();

    // The ends of the timelines.
    void onIntroCall();
    void onFreeCall();
    void onPayCall();
    void onBackCallBack();

    bool payForSummon() const;
    void payLotteryFunc();
    void showHoldings();
    void freeHandle();
    void getTenhandle();
    void guideLuckyDraw();

    // The prizes: GetLotteryLayerPrizes.cpp.
    static PrizeCode fiveDrawPrize(int turn, int panel);
    void startCycle();
    PrizeCode applyCycleRules(PrizeCode code);
    void drawLottery(PrizeCode code, const PrizePanel& panel);
    static void saveGoldLottery(int coins) { addToData(KEY_COINS, coins); }
    static void saveRegrationLottery(int items) { addToData(KEY_TRANSFORM_ITEMS, items); }
    static void saveReviveLottery(int items) { addToData(KEY_REVIVE_ITEMS, items); }

    bool mIsReady = true;        // the draw and get buttons act
    bool mIsFreeDraw = false;    // the single summon is on offer for nothing
    bool mIsPaidDraw = false;    // the prizes on show come from the five-draw
    bool mHeroPrizeOpen = true;  // this cycle has given no hero yet
    int mGold888Count = 1;       // which of this cycle's 888-coin prizes the next would be
    int mGuideStep;              // the tutorial step that this screen may show next

    PrizePanel mFreePrize;
    std::array<PrizePanel, kPanelCount> mPayPrizes;
    RefPtr<Node> mGetRewardsNode;
    RefPtr<Node> mGoldDrawBtnNode;
    RefPtr<Button> mVerdaxButton;

    // The single summon's two faces.
    RefPtr<Node> mFreeSprite;
    RefPtr<BitmapLabel> mOssaryCallLabel;
    RefPtr<BitmapLabel> mFreeLotteryCountLabel;
    RefPtr<BitmapLabel> mNormalSummonLabel;
    RefPtr<BitmapLabel> mOrdinaryCallCOINSLabel;
    RefPtr<Node> mGoldCOINSIcon;

    RefPtr<Node> mTenLotteryNode;
    RefPtr<BitmapLabel> mTenLotteryLable;
    std::array<RefPtr<TextLabel>, std::size(kHeroes)> mBuyLables;  // by hero; Pellan has none
};

using GetLotteryLayerLoader = LayerLoader<GetLotteryLayer>;

}  // namespace lw::game
