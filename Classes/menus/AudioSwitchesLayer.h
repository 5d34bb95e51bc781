// A dialog with the sound and music switches, which it builds in the layout's two holder nodes. Each
// switch reports its stored state once when the dialog has loaded, and then every change.
#pragma once

#include "shell/ModalLayer.h"

namespace lw::game {

class AudioSwitchesLayer : public ModalLayer {
protected:
    void bind(Bindings& layout) override;

    virtual void soundValueChanged(bool on) = 0;
    virtual void musicValueChanged(bool on) = 0;

    /// Stores the music switch. On starts `file` unless music is playing; off stops the music.
    static void switchMusic(bool on, const char* file);

private:
    void onNodeLoaded() override;
    void addSwitch(Node& holder, SaveKey key, const char* thumb, void (AudioSwitchesLayer::*changed)(bool));

    RefPtr<Node> mSoundNode;
    RefPtr<Node> mMusicNode;
};

}  // namespace lw::game
