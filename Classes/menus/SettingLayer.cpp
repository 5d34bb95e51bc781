#include "menus/SettingLayer.h"

#include "shell/Sounds.h"

namespace lw::game {

const ScreenFile screens::kSettings{"SettingScene.ccbi", "SettingScene", SettingLayerLoader::loader()};

void SettingLayer::bind(Bindings& layout) {
    AudioSwitchesLayer::bind(layout);
    layout.button("mCloseControl", this, &SettingLayer::onCloseClicked);
}

void SettingLayer::soundValueChanged(bool on) {
    // The click obeys the setting as it was: switching off is heard, switching on is not.
    playSound(on ? sound::kSwitchOn : sound::kSwitchOff);
    saveBoolDataByKey(KEY_SOUND_ON, on);
}

void SettingLayer::musicValueChanged(bool on) {
    switchMusic(on, music::kMenu);
}

void SettingLayer::onCloseClicked() {
    playSound(sound::kConfirm);
    removeFromParent();
}

}  // namespace lw::game
