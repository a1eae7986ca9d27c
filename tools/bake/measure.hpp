#pragma once

#include "bake/signal.hpp"

#include <optional>

namespace fb::bake {

/// What a listener would hear of a clip, in the units of loudness meters (ITU-R BS.1770, EBU R128).
struct Figures {
    /// LUFS over the loudest 400 ms: the momentary loudness at its height.
    float loudest = 0;
    /// LUFS over the whole clip, gated as the standard gates it.
    float integrated = 0;
    /// dBTP: the highest peak between the samples too, found by oversampling.
    float truePeak = 0;
    /// The mean of the channel that strays furthest from zero.
    float dc = 0;
    /// The share of the energy below 40 Hz, which a speaker hardly plays.
    float lowShare = 0;
    float seconds = 0;
    /// The longest run of 10 ms frames under -60 dBFS, in seconds; in a loop, the run may wrap round.
    float longestHush = 0;
    /// Where the first 10 ms lies that is an offset standing still rather than sound.
    std::optional<float> flatAt;
};

/// A loop is measured as it plays, round and round.
Figures measure(const Signal& signal, int channels, bool loops);

/// The figures of a clip that measured `before` and has since been scaled by `decibels`: its loudness and peaks move
/// with it, so that only what depends on the level itself is measured again.
Figures rescaled(const Figures& before, float decibels, const Signal& signal, int channels, bool loops);

} // namespace fb::bake
