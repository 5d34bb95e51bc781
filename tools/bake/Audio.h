// Sound in memory, with the little mixing and measuring that the baker does itself.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lw::bake {

constexpr int kSampleRate = 44100;

// Levels are in decibels relative to full scale.
class Audio {
public:
    explicit Audio(int channels) : mChannels(channels) {}
    // From the machine's own 32-bit floats, channels interleaved.
    Audio(int channels, std::string_view raw);

    static Audio decodeMp3(int channels, std::string_view mp3);
    // The file tells a decoder its exact length, so a loop plays without a gap.
    std::string mp3() const;

    std::span<const float> samples() const { return mSamples; }
    double seconds() const;
    double peak() const;
    // The RMS level of the loudest twentieth of a second, which is how loud a short sound seems.
    double loudness() const;

    void amplify(double decibels);
    // Adds `other`, starting so many seconds in.
    void mix(const Audio& other, double start);
    // Cuts the sound to this length, and adds what rang on beyond it to the beginning.
    void wrap(double length);
    // Drops the end that is too faint to hear: it would only keep a mixer channel busy.
    void trim();

private:
    std::size_t samplesIn(double duration) const;

    int mChannels;
    std::vector<float> mSamples;
};

// The options that tell sox to read or write what an Audio is made from.
std::string soxRawFormat(int channels);

}  // namespace lw::bake
