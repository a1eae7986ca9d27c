#pragma once

#include "bake/support.hpp"

#include <cstdint>
#include <span>

namespace fb::bake {

/// Samples from -1 to 1 at the game's rate. Effects are mono; the channels of music are interleaved.
using Signal = std::vector<float>;

/// A value that glides from one number to another at an even musical pace.
struct Sweep {
    float from = 0;
    float to = 0;

    float at(float progress) const;
};

enum class Wave { Sine, Triangle, Square, Saw };

enum class FilterKind { LowPass, HighPass, BandPass };

struct Filter {
    FilterKind kind;
    Sweep hertz;
};

/// A periodic change, of pitch or of loudness.
struct Wobble {
    float hertz = 0;
    float depth = 0;
};

std::size_t samplesIn(float seconds);
float fromDecibels(float decibels);
float peakOf(std::span<const float> signal);
Signal readSignal(const fs::path& rawFloats);
std::vector<std::int16_t> toSixteenBits(const Signal& signal);

/// A tone at half of full scale whose pitch glides as `hertz` does, from the first sample to the last. Its edges are
/// smoothed to what the sample rate can carry, so that high notes do not fold back as stray low ones.
Signal oscillate(Wave wave, Sweep hertz, std::size_t samples);

/// Runs sox effects over a mono signal; with an empty signal the first effect must be `synth`.
Signal throughSox(const Signal& signal, const Words& effects);

void scale(Signal& signal, float factor);
void applyFilter(Signal& signal, const Filter& filter, float resonance);
void applyTremolo(Signal& signal, Wobble tremolo);
/// Played faster or slower, with a vibrato whose depth is in semitones.
Signal resampled(const Signal& signal, Sweep speed, Wobble vibrato);
void fadeIn(Signal& signal, std::size_t samples);
void fadeOut(Signal& signal, std::size_t samples);
/// Dies away as a struck thing does, from `start` to silence at the end.
void decayFrom(Signal& signal, std::size_t start);
void trimSilentTail(Signal& signal);
void mixInto(Signal& mix, const Signal& layer, std::size_t start, float gain);
/// Takes away what lies below hearing, an offset from the centre included. A loop is filtered as it plays, round and
/// round, so that its seam stays smooth; anything else may ring on a little.
void centre(Signal& signal, bool loops);
/// Lays whatever rings on past `length` over the beginning, so that the end leads into the start.
Signal foldedIntoLoop(const Signal& signal, std::size_t length);

} // namespace fb::bake
