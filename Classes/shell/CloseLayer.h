// The dialog that asks whether to quit the game. The title's back key opens it, and is held until it closes.
#pragma once

#include "shell/ModalLayer.h"

namespace lw::game {

class CloseLayer : public ModalLayer {
public:
    static CloseLayer* create() { return make<CloseLayer>(); }

private:
    void bind(Bindings& layout) override;
    void onSureClicked();
    void onCancleClicked();
};

using CloseLayerLoader = LayerLoader<CloseLayer>;

}  // namespace lw::game
