/*
 * Plays MIDI through the fluidsynth program and works out how long a tune lasts. playPhrases lays
 * its phrases one after another on a single track, renders that track in one run and cuts the
 * recording apart at the start times it noted. playTune and tuneSeconds take a finished MIDI file
 * instead, which timingOf walks track by track for the tempo changes and the last tick.
 */
#include "bake/midi.hpp"

#include "engine/assets/baked_files.hpp"

#include <algorithm>
#include <cmath>
#include <map>

namespace fb::bake {

namespace {

constexpr auto soundFont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";

constexpr int noteOff = 0x80;
constexpr int noteOn = 0x90;
constexpr int control = 0xB0;
constexpr int program = 0xC0;
constexpr int pressure = 0xD0;
constexpr int exclusive = 0xF0;
constexpr int meta = 0xFF;
constexpr int setTempo = 0x51;
constexpr int endOfTrack = 0x2F;
constexpr int allSoundOff = 120;
// Status bytes count channels from 0, so this is the channel that General MIDI numbers 10 and
// keeps for percussion.
constexpr int drumChannel = 9;
constexpr int velocity = 105;

/// At MIDI's default of two beats a second, this makes a tick a millisecond.
constexpr int ticksPerBeat = 500;
constexpr std::size_t headerSize = 14;

// Each value is cut to its low eight bits, so callers can pass shifted numbers unmasked: 500 >> 8
// and 500 become 0x01 and 0xF4.
std::string bytes(std::initializer_list<int> values) {
    return {values.begin(), values.end()};
}

/// Events by their tick.
using Track = std::multimap<int, std::string>;

std::string encode(const Track& track) {
    std::string events;
    for (int now = 0; const auto& [tick, event] : track) {
        const int wait = tick - now;
        // A wait is written seven bits at a time, highest first, with the top bit set on all but
        // the last byte. A wait of 500 gives 0x83 (500 >> 7 is 3) and then 0x74 (the remaining
        // 116).
        for (int shift = 21; shift > 0; shift -= 7) {
            if (wait >> shift) events += static_cast<char>(0x80 | wait >> shift);
        }
        events += bytes({wait & 0x7F}) + event;
        now = tick;
    }
    const int size = static_cast<int>(events.size());
    return "MTrk" + bytes({size >> 24, size >> 16, size >> 8, size}) + events;
}

// A big-endian cursor over bytes that it does not own, so they must outlive it. Its other reads go
// through take, which makes a short file fail instead of being read past its end.
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest_(bytes) {}

    bool done() const { return rest_.empty(); }
    std::string_view take(std::size_t count) {
        if (count > rest_.size()) fail("the MIDI file is cut short");
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return taken;
    }
    int number(std::size_t size) {
        int value = 0;
        for (const unsigned char byte : take(size)) value = value << 8 | byte;
        return value;
    }
    int varying() {
        int value = 0;
        for (int byte = 0x80; byte & 0x80;) {
            byte = number(1);
            value = value << 7 | (byte & 0x7F);
        }
        return value;
    }

private:
    std::string_view rest_;
};

struct Timing {
    int ticksPerBeat = 0;
    int lastTick = 0;
    /// Microseconds a beat, from each tick on.
    std::map<int, int> tempos{{0, 500'000}};
};

/// abc2midi spells out the status of every event, which keeps this short.
void readTrack(Reader track, Timing& timing) {
    for (int tick = 0; !track.done();) {
        tick += track.varying();
        const int status = track.number(1);
        if (status == meta) {
            const int kind = track.number(1);
            Reader data(track.take(track.varying()));
            // Tempos from all tracks land in one map by absolute tick, and a later event on the
            // same tick replaces the earlier one.
            if (kind == setTempo) timing.tempos[tick] = data.number(3);
        } else if (status >= exclusive) {
            track.take(track.varying());
        } else {
            // Program changes and channel pressure carry one data byte, other channel messages
            // two. A wrong count would misread every event after it.
            track.take((status & 0xF0) == program || (status & 0xF0) == pressure ? 1 : 2);
        }
        timing.lastTick = std::max(timing.lastTick, tick);
    }
}

Timing timingOf(std::string_view midi) {
    Reader file(midi);
    // Stops two bytes short of the header's end, where the ticks per beat are stored.
    file.take(headerSize - 2);
    Timing timing{.ticksPerBeat = file.number(2)};
    while (!file.done()) {
        file.take(4);
        readTrack(Reader(file.take(file.number(4))), timing);
    }
    return timing;
}

Signal synthesise(const std::string& midi, bool room) {
    if (!fs::exists(soundFont)) fail("{} is missing; scripts/setup installs it", soundFont);
    const Scratch scratch;
    writeFile(scratch / "in.mid", midi);
    // Chorus is off and reverb follows `room`. The output is raw interleaved stereo floats without
    // a header.
    run({"fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", "-R", room ? "1" : "0", "-C", "0", "-r",
         std::to_string(assets::sampleRate), "-T", "raw", "-O", "float", "-F", scratch / "out.f32", soundFont,
         scratch / "in.mid"});
    return readSignal(scratch / "out.f32");
}

int ticksIn(float seconds) {
    return static_cast<int>(std::lround(seconds * 1000));
}

void addPhrase(Track& track, const Phrase& phrase, float start) {
    // Tests whether there is an instrument, not its number, so program 0 is still an instrument
    // and not the drum kit.
    const int channel = phrase.instrument ? 0 : drumChannel;
    for (const Note& note : phrase.notes) {
        track.emplace(ticksIn(start + note.start), bytes({noteOn | channel, note.key, velocity}));
        // A note is released at the end of its phrase at the latest: one that starts at 0.8 and
        // lasts 0.5 in a phrase of 1 second stops at 1.
        track.emplace(ticksIn(start + std::min(note.start + note.length, phrase.seconds)),
                      bytes({noteOff | channel, note.key, 0}));
    }
    // Cuts off whatever still rings, so that it does not sound in the next phrase's recording.
    track.emplace(ticksIn(start + phrase.seconds), bytes({control | channel, allSoundOff, 0}));
}

} // namespace

std::vector<Signal> playPhrases(const std::vector<Phrase>& phrases) {
    constexpr float gap = 0.1f;
    if (phrases.empty()) return {};

    // Phrases on one instrument are played together, because every change of instrument loads its samples anew.
    std::multimap<std::optional<int>, std::size_t> order;
    // Drum phrases have no instrument and so sort first. The index leads each phrase back to its
    // place in the caller's order.
    for (std::size_t i = 0; i < phrases.size(); ++i) order.emplace(phrases[i].instrument, i);
    Track track;
    std::vector<float> starts(phrases.size());
    float now = gap;
    for (std::optional<int> playing; const auto& [instrument, i] : order) {
        // Must be added before the phrase's notes: events on the same tick keep their order of
        // insertion, and a first note at 0 would otherwise sound on the previous instrument.
        if (instrument && instrument != playing) track.emplace(ticksIn(now), bytes({program, *instrument}));
        playing = instrument;
        starts[i] = now;
        addPhrase(track, phrases[i], now);
        now += phrases[i].seconds + gap;
    }
    track.emplace(ticksIn(now), bytes({meta, endOfTrack, 0}));
    const std::string header = "MThd" + bytes({0, 0, 0, 6, 0, 0, 0, 1, ticksPerBeat >> 8, ticksPerBeat});
    Signal stereo = synthesise(header + encode(track), false);
    // Brings the recording to a known length, two samples a frame, so that the cuts below stay
    // inside it whatever the synthesiser wrote.
    stereo.resize(2 * samplesIn(now));

    std::vector<Signal> signals(phrases.size());
    for (std::size_t i = 0; i < phrases.size(); ++i) {
        for (std::size_t frame = samplesIn(starts[i]); frame < samplesIn(starts[i] + phrases[i].seconds); ++frame) {
            signals[i].push_back(stereo[2 * frame] + stereo[2 * frame + 1]);
        }
    }
    return signals;
}

Signal playTune(std::string midi) {
    constexpr int beatsToRingOut = 8;
    constexpr std::size_t formatByte = 9;
    constexpr std::size_t trackCountByte = 11;
    const Timing timing = timingOf(midi);
    // Format 1 plays tracks side by side. The extra track holds nothing but an end eight beats
    // after the last tick, which keeps the synthesiser running while the notes die away.
    midi[formatByte] = 1;
    ++midi[trackCountByte];
    midi += encode({{timing.lastTick + beatsToRingOut * timing.ticksPerBeat, bytes({meta, endOfTrack, 0})}});
    return synthesise(midi, true);
}

float tuneSeconds(std::string_view midi) {
    const Timing timing = timingOf(midi);
    // abc2midi ends each track a few ticks late.
    const int eighth = timing.ticksPerBeat / 2;
    // Rounds to the nearest eighth: at 480 ticks a beat, a last tick of 1925 becomes 1920.
    int end = (timing.lastTick + eighth / 2) / eighth * eighth;
    double seconds = 0;
    // Walks back from the end, so that each tempo covers the stretch up to the next change. With
    // 480 ticks a beat, 500,000 from tick 0, 250,000 from 960 and an end at 1920, that is 0.5 + 1
    // = 1.5 seconds.
    for (auto tempo = timing.tempos.rbegin(); tempo != timing.tempos.rend(); ++tempo) {
        if (tempo->first >= end) continue;
        seconds += 1e-6 * tempo->second * (end - tempo->first) / timing.ticksPerBeat;
        end = tempo->first;
    }
    return static_cast<float>(seconds);
}

} // namespace fb::bake
