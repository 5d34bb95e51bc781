// The dialog that hands a new player one of four gifts. The guide tag picks what it shows; the stored
// stage alone decides what it pays.
#pragma once

#include "shell/ModalLayer.h"

namespace lw::game {

class GuideLayer : public ModalLayer {
public:
    static GuideLayer* create() { return make<GuideLayer>(); }

private:
    void bind(Bindings& layout) override;
    void onEnterTransitionDidFinish() override;
    void onSureClicked();
};

using GuideLayerLoader = LayerLoader<GuideLayer>;

}  // namespace lw::game
