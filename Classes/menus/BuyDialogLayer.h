// The yes-or-no dialog. The request tag that is set in GameConfig decides its question and what "yes" does.
// All the tags are cleared when the dialog goes.
#pragma once

#include "shell/ModalLayer.h"

namespace lw::game {

/// One for each request tag.
enum class DialogKind {
    Lottery,      // buy the missing wish orbs
    LevelBuy,     // buy boss mode
    LevelUnPass,  // only a notice: the level is still locked
};

class BuyDialogLayer : public ModalLayer {
public:
    static BuyDialogLayer* create() { return make<BuyDialogLayer>(); }

    /// Sets the tag of `kind` and opens the dialog over `host`. Only `Lottery` knows values other than 1.
    static void ask(ScreenSwitchLayer& host, DialogKind kind, int value = 1);

    ~BuyDialogLayer() override;

private:
    void bind(Bindings& layout) override;
    void onNodeLoaded() override;

    // Each shows its question if it is the one requested.
    void offerOrbs();
    void buyLevelFuc();
    void unPassLevel();

    void onBuySureClicked();
    void onBuyCancleClicked();
    static void costGold(int price);
    static void buyLevelSure();

    RefPtr<BitmapLabel> mBuyInstructionVar;
};

using BuyDialogLayerLoader = LayerLoader<BuyDialogLayer>;

}  // namespace lw::game
