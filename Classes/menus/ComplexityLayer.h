// The dialog that asks how hard the boss on show is to be, and leads on to the preparation screen. Beating
// a boss opens its next difficulty.
#pragma once

#include "shell/ModalLayer.h"

namespace lw::game {

class ComplexityLayer : public ModalLayer {
public:
    static ComplexityLayer* create() { return make<ComplexityLayer>(); }

private:
    enum Difficulty { kEasy = 1, kMedium, kHard };

    void bind(Bindings& layout) override;
    void onNodeLoaded() override;

    void onEasyclicked() { choose(kEasy, true); }
    void onMediumclicked() { choose(kMedium, mMediumOpen); }
    void onHardclicked() { choose(kHard, mHardOpen); }
    void onCloseclicked();

    void choose(Difficulty difficulty, bool open);

    RefPtr<Sprite> mMediumLockVar;
    RefPtr<Sprite> mHardLockVar;
    bool mMediumOpen = false;
    bool mHardOpen = false;
};

using ComplexityLayerLoader = LayerLoader<ComplexityLayer>;

}  // namespace lw::game
