// The screen over a won fight in boss mode. It pays the gold and opens the boss's next difficulty, both in
// the step that builds it.
#pragma once

#include "shell/ModalLayer.h"

namespace lw::game {

class BossWinLayer : public ModalLayer {
public:
    static BossWinLayer* create() { return make<BossWinLayer>(); }

    ~BossWinLayer() override;

private:
    void bind(Bindings& layout) override;
    void onNodeLoaded() override;
    void onCloseLayerClicked();

    RefPtr<BitmapLabel> mBossWinLable;
};

using BossWinLayerLoader = LayerLoader<BossWinLayer>;

}  // namespace lw::game
