/*
 * Plans mp3 outputs and holds the steps that make them with outside programs when the cache lacks
 * them. A loop passes from ABC through MIDI to raw samples, is wrapped to its musical length and
 * brought to a set peak; an effect is mixed from sox layers and brought to a set loudness. Both
 * end in checkedMp3, which decodes what it has encoded and checks that. The closures own copies of
 * the score or recipe, since they run after planning.
 */
#include "Sound.h"

#include <algorithm>
#include <sstream>

#include "Audio.h"
#include "Midi.h"

namespace lw::bake {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr const char* kHall =
    "-o synth.reverb.room-size=0.7 -o synth.reverb.damp=0.4 -o synth.reverb.width=1 -o "
    "synth.reverb.level=0.6";
constexpr double kRingingSeconds = 5;
constexpr int kMono = 1, kStereo = 2;

// Levels, in decibels relative to full scale.
constexpr double kSilent = -60;
constexpr double kClipping = -0.1;
// The levels here and the synthesiser's options are not part of a sound's key. After a change to
// them, cached sounds stay as they were until kBakerVersion is raised.
constexpr double kMusicPeak = -1.5;
constexpr double kEffectLoudness = -15;

void checkLevel(const Audio& audio) {
    if (audio.peak() < kSilent) fail("the sound is silent");
    if (audio.peak() > kClipping) fail("the sound clips");
}

// Encoding moves the peaks, so it is the decoded file that is judged.
std::string checkedMp3(const Audio& audio, int channels) {
    std::string mp3 = audio.mp3();
    checkLevel(Audio::decodeMp3(channels, mp3));
    return mp3;
}

// abc2midi reports success whatever it complains of, and a bar of the wrong length is a mere warning to it.
std::string midiOf(const std::string& score, const std::string& file) {
    const ScratchDirectory scratch;
    writeFile(scratch / "score.abc", score);
    std::istringstream messages(run({"abc2midi", scratch / "score.abc", "-o", scratch / "score.mid"}));
    for (std::string message; std::getline(messages, message);) {
        if (!message.starts_with("Error") && !message.starts_with("Warning")) continue;
        Location where{file};
        // The first number in the message is taken as the line. Without a digit the position is
        // clamped to the message's size, because substr throws beyond the end.
        std::istringstream(message.substr(std::min(message.find_first_of("0123456789"), message.size()))) >>
            where.line;
        fail(where, "{}", message);
    }
    return readFile(scratch / "score.mid");
}

Audio synthesise(const std::string& midi) {
    if (!fs::exists(kSoundFont)) fail("{} is missing (`make setup` installs it)", kSoundFont);
    const ScratchDirectory scratch;
    writeFile(scratch / "score.mid", midi);
    // The option -F comes last because the path inserted next is its value.
    std::vector<std::string> command =
        words(fmt::format("fluidsynth -niq -T raw -O float -r {} {} -F", kSampleRate, kHall));
    command.insert(command.end(), {scratch / "music.raw", kSoundFont, scratch / "score.mid"});
    run(command);
    return {kStereo, readFile(scratch / "music.raw")};
}

std::string bakeLoop(const std::string& score, const std::string& file) {
    const std::string midi = midiOf(score, file);
    const double length = loopLength(midi);
    Audio audio = synthesise(prolonged(midi, length + kRingingSeconds));
    audio.wrap(length);
    // Checked before the gain, which would otherwise lift a silent render or turn down a clipped
    // one until it passed.
    checkLevel(audio);
    // A peak of -9 dB is raised by 7.5 dB to -1.5 dB, which leaves some room for the peaks to move
    // in encoding.
    audio.amplify(kMusicPeak - audio.peak());
    return checkedMp3(audio, kStereo);
}

Audio renderLayer(const Element& layer) {
    if (layer.name != "layer") fail("expected <layer>");
    if (layer.number("at", 0) < 0) fail("a layer cannot start before its sound");
    // -R makes the noise the same every time.
    Audio audio(kMono,
                run(words(fmt::format("sox -R -r {} -n {} - synth {} {}", kSampleRate, soxRawFormat(kMono),
                                      layer.number("length"), layer.get("synth")))));
    checkLevel(audio);
    // Each layer is first brought to full scale, so its gain does not depend on how loud sox made
    // it. With a peak of -12 and a gain of -6 it is raised by 6 dB.
    audio.amplify(layer.number("gain", 0) - audio.peak());
    return audio;
}

std::string bakeEffect(const Element& sound) {
    Audio audio(kMono);
    for (const Element& layer : sound.children) {
        blame(layer.where, [&] { audio.mix(renderLayer(layer), layer.number("at", 0)); });
    }
    if (sound.children.empty()) fail("the sound is silent");
    // A loudness of -20 with a gain of 3 is raised by 8 dB, to -12. Peaks play no part in this, so
    // they may end up too high, which the check below reports.
    audio.amplify(kEffectLoudness + sound.number("gain", 0) - audio.loudness());
    audio.trim();
    checkLevel(audio);
    return checkedMp3(audio, kMono);
}

}  // namespace

Output planMusic(const fs::path& score) {
    // Read once, so that the key and the later bake see the same text even if the file changes in
    // between.
    const std::string text = readFile(score);
    return outputOfIngredient(fmt::format("music/bg/{}.mp3", score.stem().string()),
                              {digest(text), {score}, kGreatEffort, [=] { return bakeLoop(text, score); }});
}

Plan planEffects(const fs::path& directory, const Element& recipe) {
    Plan plan;
    for (const Element& sound : recipe.children) {
        if (sound.name != "sound") fail(sound.where, "expected <sound>");
        // The key covers this one element, so an edit to a sound leaves its siblings in the cache.
        plan.push_back(
            outputOfIngredient(directory / (sound.get("name") + ".mp3"),
                               {digest(sound.xml()), sound.where, 0, [=] { return bakeEffect(sound); }}));
    }
    return plan;
}

}  // namespace lw::bake
