/*
 * Measures how many seconds a score's MIDI data plays, and appends a track that makes it last
 * longer. Both entry points first run timingOf over the whole file, which gives each track's bytes
 * to Timing::readTrack as a Cursor of its own. That gathers the tempos, and the end of each track
 * that has notes, in beats. The ticks per beat must be known before the first track is read, since
 * readTrack divides by them.
 */
#include "Midi.h"

#include <cmath>
#include <set>

#include "Error.h"

namespace lw::bake {
namespace {

// Places in the file's header.
constexpr std::size_t kTrackCountAt = 10;
constexpr std::size_t kTicksPerBeatAt = 12;
constexpr std::size_t kHeaderSize = 14;

constexpr unsigned kNoteOn = 0x90, kProgramChange = 0xc0, kChannelPressure = 0xd0, kSystem = 0xf0,
                   kMeta = 0xff;
constexpr unsigned kSetTempo = 0x51;

class Cursor {
public:
    explicit Cursor(std::string_view bytes) : mBytes(bytes) {}

    bool atEnd() const { return mBytes.empty(); }

    std::string_view take(std::size_t count) {
        if (count > mBytes.size()) fail("the MIDI file is cut short");
        const std::string_view taken = mBytes.substr(0, count);
        mBytes.remove_prefix(count);
        return taken;
    }

    unsigned number(std::size_t size) {
        unsigned value = 0;
        for (const unsigned char byte : take(size)) value = value << 8 | byte;
        return value;
    }

    // Seven bits to the byte; the eighth says that more follow.
    unsigned variableNumber() {
        // The bytes 0x83 0x60 give 3 << 7 | 0x60 = 480.
        for (unsigned value = 0;;) {
            const unsigned byte = number(1);
            value = value << 7 | (byte & 0x7f);
            if (byte < 0x80) return value;
        }
    }

private:
    std::string_view mBytes;
};

struct Timing {
    double ticksPerBeat = 0;
    std::set<unsigned> tempos;  // microseconds to the beat
    std::set<long> voiceBeats;

    // abc2midi spells out the status of every event.
    void readTrack(Cursor track) {
        unsigned ticks = 0;
        bool sounds = false;
        while (!track.atEnd()) {
            ticks += track.variableNumber();
            const unsigned status = track.number(1), kind = status & 0xf0;
            sounds = sounds || kind == kNoteOn;
            if (kind == kSystem) {
                // Only a meta event has a type byte before its length, so the short circuit also
                // decides whether that byte is consumed.
                const bool isTempo = status == kMeta && track.number(1) == kSetTempo;
                const unsigned data = track.number(track.variableNumber());
                if (isTempo) tempos.insert(data);
            } else {
                track.take(kind == kProgramChange || kind == kChannelPressure ? 1 : 2);
            }
        }
        // Rounding absorbs a voice that ends a tick early: 1919 ticks at 480 to the beat count as
        // 4 beats. A track without notes, such as one that holds just the tempo, is no voice.
        if (sounds) voiceBeats.insert(std::lround(ticks / ticksPerBeat));
    }

    // Needs a tempo in the set, which timingOf has made sure of. 500000 microseconds give 0.5.
    double secondsPerBeat() const { return *tempos.begin() / 1e6; }
};

Timing timingOf(std::string_view midi) {
    Cursor file(midi);
    file.take(kTicksPerBeatAt);
    Timing timing{.ticksPerBeat = static_cast<double>(file.number(kHeaderSize - kTicksPerBeatAt))};
    while (!file.atEnd()) {
        file.take(4);  // "MTrk"
        timing.readTrack(Cursor(file.take(file.number(4))));
    }
    if (timing.tempos.size() != 1) fail("a loop needs exactly one tempo");
    return timing;
}

}  // namespace

double loopLength(std::string_view midi) {
    const Timing timing = timingOf(midi);
    if (timing.voiceBeats.empty() || timing.voiceBeats.contains(0)) fail("the score is silent");
    if (timing.voiceBeats.size() > 1)
        fail("the voices differ in length: {} beats", fmt::join(timing.voiceBeats, ", "));
    return static_cast<double>(*timing.voiceBeats.begin()) * timing.secondsPerBeat();
}

std::string prolonged(std::string midi, double seconds) {
    const Timing timing = timingOf(midi);
    const long ticks = std::lround(seconds / timing.secondsPerBeat() * timing.ticksPerBeat);
    std::string events;
    // The delay takes four bytes whatever its size, so it must stay below 2^28 ticks. 960 becomes
    // 0x80 0x80 0x87 0x40.
    for (const int shift : {21, 14, 7, 0})
        events += static_cast<char>((ticks >> shift & 0x7f) | (shift > 0 ? 0x80 : 0));
    events += {'\xff', '\x2f', 0};  // the end of the track
    ++midi[kTrackCountAt + 1];
    return midi + "MTrk" + std::string{0, 0, 0, static_cast<char>(events.size())} + events;
}

}  // namespace lw::bake
