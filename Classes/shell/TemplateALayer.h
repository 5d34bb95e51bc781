// The menu hub: the scene between the title and the battles. It shows the coin count and a back button over
// one sub-screen at a time, and keeps the stack of sub-screens that the back step returns through.
//
// A sub-screen puts itself on `m_pobScenesStack` when it is created.
#pragma once

#include "core/ObjectArray.h"
#include "shell/ScreenSwitchLayer.h"

namespace lw::game {

class TemplateALayer : public ScreenSwitchLayer {
public:
    static TemplateALayer* create() { return make<TemplateALayer>(); }

    TemplateALayer();

    /// Leaves the hub for the battle.
    void openLoadingLayer();
    /// Adds the battle preparation screen as the newest sub-screen.
    void enterReadyLayer();
    /// Returns to a fresh copy of the sub-screen before this one, or else to the title.
    void backHandle();

private:
    void bind(Bindings& layout) override;
    void onNodeLoaded() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void update(float seconds) override;
    void keyBackClicked() override { backHandle(); }
    void keyMenuClicked() override;

    void addBackdrop();
    void openStoredMode();
    void showCoins();
    void close(ScreenBaseLayer* subScreen);

    RefPtr<BitmapLabel> mCoinCountLable;
    RefPtr<ObjectArray<ScreenBaseLayer>> mSubScreens;
};

using TemplateALayerLoader = LayerLoader<TemplateALayer>;

}  // namespace lw::game
