#pragma once

#include "harness/harness.hpp"

namespace fb {

/// Two taps on one spot, each finger put down at once (`land`): the second lands `gap` frames after the first lifts.
/// A gap of 1 or more; a fumbled double tap comes 1 to 15 frames apart.
void tapTwice(Harness& game, const Spot& spot, int gap);

/// A fumbled double tap on one spot: two fingers in the same frame for a gap of 0, otherwise `tapTwice`.
void fumble(Harness& game, const Spot& spot, int gap);

} // namespace fb
