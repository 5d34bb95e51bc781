/*
 * Fills two layout nodes with on/off switches, each tied to a stored setting. bind fetches the
 * nodes, onNodeLoaded then adds a switch to each, and a change goes to the subclass through
 * soundValueChanged or musicValueChanged. switchMusic is a helper that such a handler can call.
 */
#include "menus/AudioSwitchesLayer.h"

#include "audio/Audio.h"
#include "host/Services.h"
#include "ui/Switch.h"

namespace lw::game {
namespace {

Sprite* picture(const std::string& name) {
    return Sprite::create("Published-iOS/ccbResources/" + name);
}

Label* caption(const char* text) {
    constexpr float kFontSize = 36;
    return TextLabel::create(text, "Arial-BoldMT", kFontSize);
}

}  // namespace

void AudioSwitchesLayer::bind(Bindings& layout) {
    layout.member("mSoundNode", mSoundNode);
    layout.member("mMusicNode", mMusicNode);
}

void AudioSwitchesLayer::onNodeLoaded() {
    addSwitch(*mSoundNode, KEY_SOUND_ON, "control_button01.png", &AudioSwitchesLayer::soundValueChanged);
    addSwitch(*mMusicNode, KEY_MUSIC_ON, "control_button02.png", &AudioSwitchesLayer::musicValueChanged);
}

void AudioSwitchesLayer::addSwitch(Node& holder, SaveKey key, const char* thumb,
                                   void (AudioSwitchesLayer::*changed)(bool)) {
    Switch* control = Switch::create({.track = picture("switch-bg.png"),
                                      .on = picture("switch-on.png"),
                                      .off = picture("switch-off.png"),
                                      .thumb = picture(thumb),
                                      .onLabel = caption("On"),
                                      .offLabel = caption("Off")});
    holder.addChild(control);
    control->setOn(getBoolDataByKey(key));
    // Attached after setOn and then called by hand, so the subclass hears the loaded state
    // whatever setOn itself reports.
    control->onValueChanged = std::bind_front(changed, this);
    control->onValueChanged(control->isOn());
}

void AudioSwitchesLayer::switchMusic(bool on, const char* file) {
    saveBoolDataByKey(KEY_MUSIC_ON, on);
    if (!on) return audio().stopBackgroundMusic();
    // Music already playing is left alone, so the report on loading does not restart the track.
    if (!audio().isBackgroundMusicPlaying()) audio().playBackgroundMusic(file, true);
}

}  // namespace lw::game
