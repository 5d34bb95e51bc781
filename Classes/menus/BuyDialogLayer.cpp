/*
 * Asks a question chosen by the request tags in GameConfig and carries out the purchase on "yes".
 * ask sets a tag and opens the dialog; onNodeLoaded lets each question test its own tag, and
 * onBuySureClicked tests the tags again to decide what to charge. The tags thus have to stay set
 * for as long as the dialog lives.
 */
#include "menus/BuyDialogLayer.h"

#include <optional>

#include "core/Log.h"
#include "data/GameConfig.h"
#include "menus/Holdings.h"
#include "shell/Sounds.h"

namespace lw::game {
namespace {

constexpr int kBossModePrice = 100000;
constexpr int kAllOrbs = 7;
/// The price of the missing orbs, by lottery tag from 1.
constexpr int kOrbPrices[] = {100000, 50000, 20000, 10000, 5000, 1000};

std::optional<int> requestedOrbPrice() {
    const int tag = gameConfig().getLotteryTag();
    // Tag 1 costs 100000 and tag 6 costs 1000. Any other tag, such as 0, means that no orbs were
    // asked for.
    if (tag < 1 || tag > std::ssize(kOrbPrices)) return std::nullopt;
    return kOrbPrices[tag - 1];
}

}  // namespace

const ScreenFile screens::kConfirmDialog{"BuyDiolagLayer.ccbi", "BuyDialogLayer",
                                         BuyDialogLayerLoader::loader()};

void BuyDialogLayer::ask(ScreenSwitchLayer& host, DialogKind kind, int value) {
    switch (kind) {
        case DialogKind::Lottery: gameConfig().setLotteryTag(value); break;
        case DialogKind::LevelBuy: gameConfig().setLevelBuyTag(value); break;
        case DialogKind::LevelUnPass: gameConfig().setLevelUnPassTag(value); break;
    }
    // Opened after the tag is set, because the dialog picks its question while it loads.
    host.openLayer(screens::kConfirmDialog);
}

BuyDialogLayer::~BuyDialogLayer() {
    // A tag left set would make the next dialog's "yes" act on this request too.
    gameConfig().resetTagConfigs();
}

void BuyDialogLayer::bind(Bindings& layout) {
    layout.member("mBuyInstructionVar", mBuyInstructionVar);
    layout.button("mBuySureClicked", this, &BuyDialogLayer::onBuySureClicked);
    layout.button("mBuyCancleClicked", this, &BuyDialogLayer::onBuyCancleClicked);
}

void BuyDialogLayer::onNodeLoaded() {
    offerOrbs();
    buyLevelFuc();
    unPassLevel();
}

void BuyDialogLayer::offerOrbs() {
    if (const auto price = requestedOrbPrice())
        mBuyInstructionVar->setText(formatted("您是否花费%d金币召唤剩下的Lumet？", *price));
}

void BuyDialogLayer::buyLevelFuc() {
    if (gameConfig().getLevelBuyTag() == 1)
        mBuyInstructionVar->setText(formatted("您是否花费%d金币开启关卡和Boss关卡？", kBossModePrice));
}

void BuyDialogLayer::unPassLevel() {
    if (gameConfig().getLevelUnPassTag() == 1) mBuyInstructionVar->setText("请通过前面的关卡！");
}

void BuyDialogLayer::onBuySureClicked() {
    playSound(sound::kConfirm);
    if (const auto price = requestedOrbPrice()) costGold(*price);
    buyLevelSure();
    // Comes last, as removal can destroy the dialog and so clear the tags that the purchases read.
    // It also closes when the coins did not suffice, or when the dialog was just a notice.
    removeFromParent();
}

void BuyDialogLayer::onBuyCancleClicked() {
    playSound(sound::kCancel);
    removeFromParent();
}

void BuyDialogLayer::costGold(int price) {
    // The count is set to seven, not added to, so the price is the same however many orbs are
    // missing.
    if (spendCoins(price)) saveDataByKeyValue(KEY_ORB_COUNT, kAllOrbs);
}

void BuyDialogLayer::buyLevelSure() {
    // The tag is tested first, so that no coins are spent on another question's "yes".
    if (gameConfig().getLevelBuyTag() == 1 && spendCoins(kBossModePrice))
        saveBoolDataByKey(KEY_BOSS_MODE_UNLOCKED, true);
}

}  // namespace lw::game
