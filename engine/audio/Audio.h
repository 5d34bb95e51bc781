// One piece of music and any number of sound effects, by their names in the package. Without a sound
// device it keeps the same state and stays silent.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

namespace lw {

class Mixer;

class Audio {
public:
    Audio();
    ~Audio();

    /// Takes a while. The music that has been asked for before starts now.
    void openDevice();

    void playBackgroundMusic(const std::string& file, bool loop);
    void stopBackgroundMusic();
    void pauseBackgroundMusic() { holdMusic(true); }
    void resumeBackgroundMusic() { holdMusic(false); }
    /// Paused music does not count as playing.
    bool isBackgroundMusicPlaying() const { return !mMusic.empty() && !mMusicPaused; }
    /// The file playing or paused; empty if there is none.
    const std::string& backgroundMusic() const { return mMusic; }

    /// An effect asked for again within a twentieth of a second is heard once.
    void playEffect(const std::string& file, bool loop = false);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();

    // 0 to 1.
    void setBackgroundMusicVolume(float volume);
    void setEffectsVolume(float volume);

    /// Stops the music and the effects, and frees the loaded sounds.
    void end();

    /// Hears each effect that is asked for.
    std::function<void(const std::string&)> onEffect;

private:
    void holdMusic(bool paused);

    std::unique_ptr<Mixer> mMixer;
    std::string mMusic;
    bool mMusicLoops = false;
    bool mMusicPaused = false;
    float mMusicVolume = 1;
    float mEffectsVolume = 1;
    std::unordered_map<std::string, std::uint64_t> mQuietUntil;  // by file: the number of a step
};

}  // namespace lw
