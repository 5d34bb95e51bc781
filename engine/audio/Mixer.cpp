/*
 * Drives SDL_mixer: one piece of music, and effects that are loaded on first use and kept by path
 * until unloadEffects(). The static open() sets up the device, and the constructor then allocates
 * the voices and hooks the limiter into the final mix. SDL calls that hook on its audio thread, so
 * the destructor has to unhook it before anything else goes.
 */
#include "audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "core/Log.h"

namespace lw {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kVoices = 32;
constexpr int kVoicesPerEffect = 3;
constexpr int kEveryVoice = -1;
constexpr int kForever = -1;

int toLevel(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
}

}  // namespace

std::unique_ptr<Mixer> Mixer::open() {
    // Floating-point samples, so that the limiter sees peaks before they are cut off.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 2, kBufferFrames, nullptr, 0) == 0) {
        return std::unique_ptr<Mixer>(new Mixer);
    }
    logLine("no sound: %s", Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

Mixer::Mixer() {
    Mix_AllocateChannels(kVoices);
    Mix_SetPostMix(
        [](void* limiter, Uint8* bytes, int length) {
            // The length is in bytes and covers both channels: 1024 frames make 8192 bytes, or
            // 2048 floats.
            static_cast<Limiter*>(limiter)->process(
                {reinterpret_cast<float*>(bytes), length / sizeof(float)});
        },
        &mLimiter);
}

Mixer::~Mixer() {
    Mix_SetPostMix(nullptr, nullptr);
    // Sounds are freed before the device closes; left to the members' own destruction, they would
    // go after it.
    stopMusic();
    unloadEffects();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Mixer::playMusic(const std::string& path, bool loop) {
    Mix_Music* music = Mix_LoadMUS(path.c_str());
    if (!music) return false;
    mMusic.reset(music, Mix_FreeMusic);
    // Here 1 means a single play, whereas Mix_PlayChannel counts repeats and takes 0 for that.
    return Mix_PlayMusic(music, loop ? kForever : 1) == 0;
}

void Mixer::stopMusic() {
    Mix_HaltMusic();
    mMusic.reset();
}

void Mixer::holdMusic(bool paused) {
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

void Mixer::setMusicVolume(float volume) {
    Mix_VolumeMusic(toLevel(volume));
}

bool Mixer::playEffect(const std::string& path, bool loop) {
    const auto [entry, isNew] = mEffects.try_emplace(path);
    // A failed load stays in the map as null, so the file is not read again at the next request.
    if (isNew) entry->second.reset(Mix_LoadWAV(path.c_str()), Mix_FreeChunk);
    Mix_Chunk* effect = entry->second.get();
    if (!effect) return false;

    int voices = 0;
    // Mix_GetChunk still names the last chunk of a voice that has finished, hence the test with
    // Mix_Playing.
    for (int voice = 0; voice < kVoices; ++voice)
        voices += Mix_Playing(voice) && Mix_GetChunk(voice) == effect;
    if (voices < kVoicesPerEffect) Mix_PlayChannel(kEveryVoice, effect, loop ? kForever : 0);
    // An effect over its limit is dropped quietly and still counts as success.
    return true;
}

void Mixer::stopEffects() {
    Mix_HaltChannel(kEveryVoice);
}

void Mixer::holdEffects(bool paused) {
    paused ? Mix_Pause(kEveryVoice) : Mix_Resume(kEveryVoice);
}

void Mixer::setEffectsVolume(float volume) {
    Mix_Volume(kEveryVoice, toLevel(volume));
}

void Mixer::unloadEffects() {
    stopEffects();
    mEffects.clear();
}

}  // namespace lw
