#pragma once

#include "bake/loudness.hpp"

namespace fb::bake {

/// Fails, naming the figure, on what a listener would hear as broken: silence, a click at either end or at a loop's
/// seam, an offset from the centre, an offset standing still for 10 ms, energy below what a speaker plays, an effect
/// too short or too quiet to be heard, and a tune too short or with a gap. Music is the clip of `Role::Music`.
void checkClip(const Signal& signal, int channels, bool loops, Role role, const Figures& figures);

/// Fails unless `tone` swings round zero as often as a wave at the `asked` pitch would, quarter by quarter, so that
/// a glide that went the wrong way or stood still is caught as surely as a wrong note.
void checkPitch(const Signal& tone, Sweep asked);

} // namespace fb::bake
