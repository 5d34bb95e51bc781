/*
 * Remembers what music and volumes are wanted and passes requests on to a Mixer once there is one.
 * File names are first turned into paths by the package, and a name that yields no path is
 * dropped. Until openDevice() succeeds, the music state changes as usual but nothing sounds;
 * opening then replays that state into the new mixer.
 */
#include "audio/Audio.h"

#include <utility>

#include "audio/Mixer.h"
#include "core/Step.h"
#include "host/Services.h"
#include "scene/Scheduler.h"
#include "services/Package.h"

namespace lw {
namespace {

constexpr int kStepsBetweenRepeats = stepsIn(0.05);

}  // namespace

// Defined here, where Mixer is a complete type, as the unique_ptr needs.
Audio::Audio() = default;
Audio::~Audio() = default;

void Audio::openDevice() {
    mMixer = Mixer::open();
    setBackgroundMusicVolume(mMusicVolume);
    setEffectsVolume(mEffectsVolume);
    if (mMusic.empty()) return;
    // Saved first, because playBackgroundMusic() stops the old music and so clears the flag. The
    // name is moved out of mMusic for the same reason.
    const bool paused = mMusicPaused;
    playBackgroundMusic(std::exchange(mMusic, {}), mMusicLoops);
    holdMusic(paused);
}

void Audio::playBackgroundMusic(const std::string& file, bool loop) {
    stopBackgroundMusic();
    const std::string& path = package().locate(file);
    if (path.empty()) return;
    // mMusic is still empty here, so a file that fails does not count as playing.
    if (mMixer && !mMixer->playMusic(path, loop)) return package().reportMalformed(file, "cannot be played");
    mMusic = file;
    mMusicLoops = loop;
}

void Audio::stopBackgroundMusic() {
    mMusic.clear();
    mMusicPaused = false;
    if (mMixer) mMixer->stopMusic();
}

void Audio::holdMusic(bool paused) {
    mMusicPaused = paused;
    if (mMixer) mMixer->holdMusic(paused);
}

void Audio::playEffect(const std::string& file, bool loop) {
    const std::string& path = package().locate(file);
    if (path.empty()) return;
    // Told before the checks below, so it also hears effects that are too soon or have no device.
    if (onEffect) onEffect(file);

    std::uint64_t& quietUntil = mQuietUntil[file];
    if (!mMixer || scheduler().stepCount() < quietUntil) return;
    // Set before playing, so a file that cannot be decoded is not reported at each request either.
    quietUntil = scheduler().stepCount() + kStepsBetweenRepeats;
    if (!mMixer->playEffect(path, loop)) package().reportMalformed(file, "cannot be played");
}

void Audio::pauseAllEffects() {
    if (mMixer) mMixer->holdEffects(true);
}

void Audio::resumeAllEffects() {
    if (mMixer) mMixer->holdEffects(false);
}

void Audio::stopAllEffects() {
    if (mMixer) mMixer->stopEffects();
}

void Audio::setBackgroundMusicVolume(float volume) {
    mMusicVolume = volume;
    if (mMixer) mMixer->setMusicVolume(volume);
}

void Audio::setEffectsVolume(float volume) {
    mEffectsVolume = volume;
    if (mMixer) mMixer->setEffectsVolume(volume);
}

void Audio::end() {
    stopBackgroundMusic();
    if (mMixer) mMixer->unloadEffects();
}

}  // namespace lw
