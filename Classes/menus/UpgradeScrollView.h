// The panel of the upgrade screen that shows how far each of the four abilities has come, as a figure and
// as a bar. It redraws itself when the upgrade level changes.
#pragma once

#include "shell/ScreenSwitchLayer.h"
#include "ui/ProgressBar.h"

namespace lw::game {

class UpgradeScrollView : public ScreenSwitchLayer {
public:
    static UpgradeScrollView* create() { return make<UpgradeScrollView>(); }

    UpgradeScrollView() { scheduleUpdate(); }

private:
    struct Gauge {
        RefPtr<BitmapLabel> figure;
        RefPtr<Node> holder;
        RefPtr<ProgressBar> bar;

        void show(const std::string& text, SaveKey levelKey, int topLevel) const;
    };

    void bind(Bindings& layout) override;
    void onNodeLoaded() override;
    void onEnter() override;
    void update(float seconds) override;

    void showCurrentLevelAttribute();

    Gauge mAttack;
    Gauge mCoins;
    Gauge mTransformation;
    Gauge mRampage;
    RefPtr<Node> mHurtProgressVar;  // a fifth holder, which gets no bar
    int mShownLevel = 0;
};

using UpgradeScrollViewLoader = LayerLoader<UpgradeScrollView>;

}  // namespace lw::game
