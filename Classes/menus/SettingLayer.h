// The settings popup over the title: the two switches and a close button.
#pragma once

#include "menus/AudioSwitchesLayer.h"

namespace lw::game {

class SettingLayer : public AudioSwitchesLayer {
public:
    static SettingLayer* create() { return make<SettingLayer>(); }

private:
    void bind(Bindings& layout) override;
    void soundValueChanged(bool on) override;
    void musicValueChanged(bool on) override;
    void onCloseClicked();
};

using SettingLayerLoader = LayerLoader<SettingLayer>;

}  // namespace lw::game
