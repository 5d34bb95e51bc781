/*
 * Reads the player's switches from the save at each call, so a change counts from the next sound.
 */
#include "shell/Sounds.h"

#include "audio/Audio.h"
#include "data/GameData.h"
#include "host/Services.h"

namespace lw::game {

void playEffectIfOn(const std::string& file, bool loop) {
    if (GameData::getBoolDataByKey(KEY_SOUND_ON)) audio().playEffect(file, loop);
}

void startMenuMusic() {
    constexpr float kMenuVolume = 0.3f;
    // Music that is already playing carries on at its own volume.
    if (!GameData::getBoolDataByKey(KEY_MUSIC_ON) || audio().isBackgroundMusicPlaying()) return;
    audio().setBackgroundMusicVolume(kMenuVolume);
    audio().playBackgroundMusic(music::kMenu, true);
}

}  // namespace lw::game
