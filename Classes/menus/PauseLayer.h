// The dialog over a paused battle: continue, restart or leave for the title, and the two switches. The game
// counts as paused, and its music waits, for as long as the dialog is up.
#pragma once

#include "menus/AudioSwitchesLayer.h"

namespace lw::game {

class PauseLayer : public AudioSwitchesLayer {
public:
    static PauseLayer* create() { return make<PauseLayer>(); }

    PauseLayer();

private:
    void bind(Bindings& layout) override;
    void onExit() override;
    void soundValueChanged(bool on) override;
    void musicValueChanged(bool on) override;

    void onContinueClicked();
    void onRestartClicked();
    void onBackMainClicked();
};

using PauseLayerLoader = LayerLoader<PauseLayer>;

}  // namespace lw::game
