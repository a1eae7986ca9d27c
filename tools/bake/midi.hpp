#pragma once

#include "bake/signal.hpp"

#include <optional>

namespace fb::bake {

/// General MIDI's numbers for names such as "marimba" and "claves".
std::optional<int> instrumentNumber(std::string_view name);
std::optional<int> drumKey(std::string_view name);

/// The key of a note such as "C4" (60), "F#5" or "Bb3".
std::optional<int> keyOf(std::string_view note);
float hertzOf(int key);

struct Note {
    int key = 0;
    float start = 0;
    float length = 0;
};

/// Some notes on one instrument, or on the drum kit if it has none.
struct Phrase {
    std::optional<int> instrument;
    std::vector<Note> notes;
    /// How much of it is recorded.
    float seconds = 0;
};

/// Each phrase as a dry mono signal. The synthesiser takes seconds to start, so they are all played in one sitting.
std::vector<Signal> playPhrases(const std::vector<Phrase>& phrases);

/// A MIDI file in stereo with a little room, followed by a few seconds in which it rings out.
Signal playTune(std::string midi);

/// From the start of a MIDI file to its last beat.
float tuneSeconds(std::string_view midi);

} // namespace fb::bake
