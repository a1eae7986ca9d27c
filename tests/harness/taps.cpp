/*
 * Plays a double press on one spot, with one finger landing twice or with two fingers down
 * together.
 */
#include "harness/taps.hpp"

#include "engine/input/feed.hpp"

#include <stdexcept>

namespace fb {

void tapTwice(Harness& game, const Spot& spot, int gap) {
    if (gap < 1) throw std::invalid_argument("two taps on one spot come at least a frame apart");
    game.land(spot);
    game.up();
    // `up` has already passed one frame of the gap.
    game.frames(gap - 1);
    game.land(spot);
    game.up();
}

void fumble(Harness& game, const Spot& spot, int gap) {
    if (gap > 0) {
        tapTwice(game, spot, gap);
        return;
    }
    input::feed::fingerDown(1, spot.point);
    game.land(spot, 0);
    input::feed::fingerUp(1);
    game.up(0);
}

} // namespace fb
