#include "harness/taps.hpp"

#include <stdexcept>

namespace fb {

void tapTwice(Harness& game, const Spot& spot, int gap) {
    if (gap < 1) throw std::invalid_argument("two taps on one spot come at least a frame apart");
    game.land(spot);
    game.up();
    game.frames(gap - 1);
    game.land(spot);
    game.up();
}

} // namespace fb
