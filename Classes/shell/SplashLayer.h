// The first screen of every start. It writes a new player's settings, starts the title music and waits
// for a tap.
#pragma once

#include "shell/ScreenSwitchLayer.h"

namespace lw::game {

class SplashLayer : public ScreenSwitchLayer {
public:
    static SplashLayer* create() { return make<SplashLayer>(); }

    SplashLayer();
    ~SplashLayer() override;

private:
    void bind(Bindings& layout) override;
    void onEnter() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

    RefPtr<Sprite> mSplashWordVar;
    RefPtr<Sprite> mSplashLogoVar;
};

using SplashLayerLoader = LayerLoader<SplashLayer>;

}  // namespace lw::game
