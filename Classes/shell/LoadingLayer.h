// The screen before every battle. It silences the audio, swaps the menus' sheets for those that the battle
// needs, shows a tip, and opens the battle after three seconds.
#pragma once

#include "shell/ScreenSwitchLayer.h"

namespace lw::game {

class LoadingLayer : public ScreenSwitchLayer {
public:
    static LoadingLayer* create() { return make<LoadingLayer>(); }

private:
    void bind(Bindings& layout) override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void tipsFunction();
    /// Loads the sheets of the stored level, or in boss mode those of the chosen boss.
    static void preLoadingGameResoures();
    void loadingCallFunc();

    RefPtr<Node> mNode;
    RefPtr<TextLabel> mTipsVar;
};

using LoadingLayerLoader = LayerLoader<LoadingLayer>;

}  // namespace lw::game
