#pragma once

#include "bake/loudness.hpp"

#include <optional>

namespace fb::bake {

enum class SourceKind { Tone, Noise, Instrument, Drum };

/// One line of a clip: a source, and what is done to it. Times are in seconds and gains in decibels.
struct Layer {
    int line = 0;
    SourceKind kind = SourceKind::Tone;
    Wave wave = Wave::Sine;
    /// A source that sox plays, as sox names it: `pluck`, which is a tone too, or a noise. Empty for `wave`.
    std::string soxSource;
    int instrument = 0;
    /// A tone's pitches, or an instrument's or drum's keys, one list for each step. An empty list is a rest.
    std::vector<std::vector<Sweep>> pitches;
    std::vector<std::vector<int>> keys;

    float step = 0.1f;
    std::optional<float> length;
    std::vector<float> starts{0};
    float gain = 0;
    std::optional<float> attack;
    std::optional<float> hold;
    std::vector<Filter> filters;
    float resonance = 0.8f;
    Sweep speed{1, 1};
    Wobble vibrato;
    Wobble tremolo;
    int repeats = 1;
    float interval = 0;
    /// From 0 to 1: how far repeats stray in time, pitch and loudness.
    float scatter = 0;
    /// How much quieter the last repeat is than the first.
    float fade = 0;
    Words soxEffects;
};

/// A clip as a `.sounds` file describes it.
struct Score {
    int line = 0;
    std::string name;
    std::optional<float> loop;
    Role role = defaultRole;
    /// A nudge in dB away from the loudness of the role, for a clip meant to sit a little forward or back.
    float level = 0;
    float reverb = 0;
    std::vector<Layer> layers;
};

/// Errors begin with `fileName` and the line.
std::vector<Score> parseScores(std::string_view text, std::string_view fileName);

} // namespace fb::bake
