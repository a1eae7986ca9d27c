#pragma once

#include "bake/signal.hpp"

namespace fb::bake {

/// Fails unless `tone` swings round zero as often as a wave at the `asked` pitch would, quarter by quarter, so that
/// a glide that went the wrong way or stood still is caught as surely as a wrong note.
void checkPitch(const Signal& tone, Sweep asked);

} // namespace fb::bake
