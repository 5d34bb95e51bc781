/*
 * Keeps interleaved 32-bit float samples in one vector and converts, measures and mixes them
 * there. MP3 passes through the lame and sox programs, while levels and edits are worked out here.
 * Times in seconds become sample counts through samplesIn, which rounds to whole frames, so an
 * edit never shifts one channel into another's place.
 */
#include "Audio.h"

#include <algorithm>
#include <cmath>

#include "Xml.h"

namespace lw::bake {
namespace {

constexpr double kLoudnessWindow = 0.05;  // seconds
constexpr double kInaudible = -60;

// Full scale, 1, gives 0 and half of it about -6.02; silence gives minus infinity.
double toDecibels(double amplitude) {
    return 20 * std::log10(amplitude);
}

float toAmplitude(double decibels) {
    return static_cast<float>(std::pow(10, decibels / 20));
}

}  // namespace

// The division rounds down, so odd bytes at the end are dropped. Copying as bytes asks no
// alignment of `raw`.
Audio::Audio(int channels, std::string_view raw) : mChannels(channels), mSamples(raw.size() / sizeof(float)) {
    std::copy_n(raw.data(), mSamples.size() * sizeof(float), reinterpret_cast<char*>(mSamples.data()));
}

Audio Audio::decodeMp3(int channels, std::string_view mp3) {
    // Unlike sox, lame leaves out the encoder's padding, as the game's decoder does.
    const ScratchDirectory scratch;
    writeFile(scratch / "in.mp3", mp3);
    run({"lame", "--quiet", "--decode", scratch / "in.mp3", scratch / "out.wav"});
    return {channels,
            run(words("sox -t wav - " + soxRawFormat(channels) + " -"), readFile(scratch / "out.wav"))};
}

std::string Audio::mp3() const {
    // With -R, sox repeats the same random numbers when it dithers down to 16 bits, so equal
    // samples give an equal wave.
    const std::string_view raw(reinterpret_cast<const char*>(samples().data()), samples().size_bytes());
    const std::string wave =
        run(words("sox -R " + soxRawFormat(mChannels) + " - -t wav -b 16 -e signed -"), raw);
    // lame goes back to write the length, so it needs a real file.
    const ScratchDirectory scratch;
    run({"lame", "--quiet", "--noreplaygain", "-V2", "-", scratch / "out.mp3"}, wave);
    return readFile(scratch / "out.mp3");
}

double Audio::seconds() const {
    return static_cast<double>(mSamples.size()) / mChannels / kSampleRate;
}

double Audio::peak() const {
    float highest = 0;
    for (const float sample : mSamples) highest = std::max(highest, std::abs(sample));
    return toDecibels(highest);
}

double Audio::loudness() const {
    const std::size_t window = samplesIn(kLoudnessWindow);
    double energy = 0, most = 0;
    for (std::size_t i = 0; i < mSamples.size(); ++i) {
        energy += mSamples[i] * mSamples[i];
        // Keeps a running sum over the last `window` samples, which for stereo is 2205 * 2 = 4410.
        // A shorter sound is still divided by the full window and so measures quieter.
        if (i >= window) energy -= mSamples[i - window] * mSamples[i - window];
        most = std::max(most, energy);
    }
    return toDecibels(std::sqrt(most / static_cast<double>(window)));
}

void Audio::amplify(double decibels) {
    const float factor = toAmplitude(decibels);
    for (float& sample : mSamples) sample *= factor;
}

void Audio::mix(const Audio& other, double start) {
    const std::size_t offset = samplesIn(start);
    // Grows first, with silence, so that the sum below stays in range.
    mSamples.resize(std::max(mSamples.size(), offset + other.mSamples.size()));
    for (std::size_t i = 0; i < other.mSamples.size(); ++i) mSamples[offset + i] += other.mSamples[i];
}

void Audio::wrap(double length) {
    const std::size_t count = samplesIn(length);
    // A tail longer than `count` goes round several times: with a count of 4, samples 5 and 9 both
    // land on 1.
    for (std::size_t i = count; i < mSamples.size(); ++i) mSamples[i % count] += mSamples[i];
    mSamples.resize(count);
}

void Audio::trim() {
    const float faint = toAmplitude(kInaudible);
    while (!mSamples.empty() && std::abs(mSamples.back()) < faint) mSamples.pop_back();
    // The loop may stop in the middle of a frame; this rounds to a whole one.
    mSamples.resize(samplesIn(seconds()));
}

std::size_t Audio::samplesIn(double duration) const {
    return static_cast<std::size_t>(std::lround(duration * kSampleRate)) * mChannels;
}

std::string soxRawFormat(int channels) {
    return fmt::format("-t f32 -r {} -c {}", kSampleRate, channels);
}

}  // namespace lw::bake
