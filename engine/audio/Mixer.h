// The sound device. No effect gets more than a few voices, so a shower of coins cannot starve the others,
// and a limiter keeps the sum from clipping.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "audio/Limiter.h"

struct Mix_Chunk;

namespace lw {

class Mixer {
public:
    /// Null, after a line in the log, if there is no sound device.
    static std::unique_ptr<Mixer> open();
    ~Mixer();

    /// False if the file cannot be decoded.
    bool playMusic(const std::string& path, bool loop);
    void stopMusic();
    void holdMusic(bool paused);
    void setMusicVolume(float volume);

    /// False if the file cannot be decoded.
    bool playEffect(const std::string& path, bool loop);
    void stopEffects();
    void holdEffects(bool paused);
    void setEffectsVolume(float volume);
    void unloadEffects();

private:
    Mixer();

    std::shared_ptr<void> mMusic;
    std::map<std::string, std::shared_ptr<Mix_Chunk>> mEffects;
    Limiter mLimiter;  // used on the audio thread only
};

}  // namespace lw
