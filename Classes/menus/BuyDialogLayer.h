// The yes-or-no dialog. Its opener sets one request tag in GameConfig, which decides the question and what
// "yes" does. All the tags are cleared when the dialog goes.
#pragma once

#include "shell/ModalLayer.h"

namespace lw::game {

class BuyDialogLayer : public ModalLayer {
public:
    static BuyDialogLayer* create() { return make<BuyDialogLayer>(); }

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
