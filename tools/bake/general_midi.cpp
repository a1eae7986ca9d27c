/*
 * Translates the names used in scores into MIDI numbers, and keys into frequencies. Instruments
 * and drums are found by their place in a list, so the order of the names is the data: adding or
 * removing one shifts the number of all that follow. Notes are worked out from their letter,
 * accidental and octave. A name that is not understood gives nothing, and the caller decides what
 * that means.
 */
#include "bake/midi.hpp"

#include <algorithm>
#include <cmath>

namespace fb::bake {

namespace {

/// From program 0, one family of eight to a line.
const Words instruments = splitWords(R"(
    piano bright_piano electric_grand honky_tonk electric_piano fm_piano harpsichord clavinet
    celesta glockenspiel music_box vibraphone marimba xylophone tubular_bells dulcimer
    organ percussive_organ rock_organ church_organ reed_organ accordion harmonica bandoneon
    nylon_guitar steel_guitar jazz_guitar clean_guitar muted_guitar overdriven_guitar distorted_guitar harmonics
    upright_bass finger_bass pick_bass fretless_bass slap_bass slap_bass2 synth_bass synth_bass2
    violin viola cello contrabass tremolo_strings pizzicato harp timpani
    strings slow_strings synth_strings synth_strings2 choir oohs synth_voice orchestra_hit
    trumpet trombone tuba muted_trumpet french_horn brass synth_brass synth_brass2
    soprano_sax alto_sax tenor_sax baritone_sax oboe english_horn bassoon clarinet
    piccolo flute recorder pan_flute bottle shakuhachi whistle ocarina
    square_lead saw_lead calliope chiff charang voice_lead fifths bass_lead
    new_age_pad warm_pad polysynth choir_pad bowed_pad metallic_pad halo_pad sweep_pad
    rain soundtrack crystal atmosphere brightness goblins echoes sci_fi
    sitar banjo shamisen koto kalimba bagpipe fiddle shanai
    tinkle_bell agogo steel_drums woodblock taiko melodic_tom synth_drum reverse_cymbal
    fret_noise breath seashore bird telephone helicopter applause gunshot
)");

// The key of the first name below. The others count on from it: "kick" is the tenth, so its key is
// 27 + 9 = 36.
constexpr int firstDrumKey = 27;
const Words drums = splitWords(R"(
    zap slap scratch_push scratch_pull sticks square_click metronome metronome_bell
    deep_kick kick side_stick snare clap electric_snare low_floor_tom hihat floor_tom pedal_hihat low_tom open_hihat
    mid_tom high_mid_tom crash high_tom ride china ride_bell tambourine splash cowbell crash2 vibraslap ride2
    high_bongo low_bongo muted_conga high_conga low_conga high_timbale low_timbale high_agogo low_agogo cabasa
    maracas short_whistle long_whistle short_guiro long_guiro claves high_block low_block muted_cuica cuica
    muted_triangle open_triangle shaker jingle_bells bell_tree castanets muted_surdo surdo
)");

// Gives the place of a name in its list, counted from `first`. The match is exact, and the search
// runs through the list from the start.
std::optional<int> numberIn(const Words& names, std::string_view name, int first) {
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) return std::nullopt;
    return first + static_cast<int>(found - names.begin());
}

} // namespace

// Programs count from 0, so "violin", which opens the sixth line, is 5 * 8 = 40.
std::optional<int> instrumentNumber(std::string_view name) {
    return numberIn(instruments, name, 0);
}

std::optional<int> drumKey(std::string_view name) {
    return numberIn(drums, name, firstDrumKey);
}

// Reads a capital letter from A to G, at most one accidental and an octave from 0 to 8. The length
// is tested first, so that the letter and the digit are two different characters. Anything else,
// such as "H4", "c4" or "C##4", gives nothing.
std::optional<int> keyOf(std::string_view note) {
    constexpr std::string_view octave = "C.D.EF.G.A.B";
    if (note.size() < 2 || note[0] < 'A' || note[0] > 'G' || note.back() < '0' || note.back() > '8')
        return std::nullopt;
    // The dots stand for the black keys, so a letter's position is its distance from C in
    // semitones. A4 is 12 * 5 + 9 = 69.
    const int natural = 12 * (note.back() - '0' + 1) + static_cast<int>(octave.find(note[0]));
    const std::string_view accidental = note.substr(1, note.size() - 2);
    if (accidental.empty()) return natural;
    // Accidentals may cross into the next octave: Cb4 is 60 - 1 = 59, the same key as B3.
    if (accidental == "#") return natural + 1;
    if (accidental == "b") return natural - 1;
    return std::nullopt;
}

// Equal temperament from A4, key 69, at 440 Hz. Twelve keys double the frequency, so 81 gives 880
// Hz, and key 60 about 261.6 Hz.
float hertzOf(int key) {
    return 440 * std::exp2(static_cast<float>(key - 69) / 12);
}

} // namespace fb::bake
