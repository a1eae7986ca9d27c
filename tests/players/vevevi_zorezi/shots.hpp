#pragma once

#include "harness/harness.hpp"

#include <optional>
#include <vector>

namespace fb::vevevi_zorezi {

struct Shot {
    /// From the shoulder, anticlockwise from the right.
    float angle = 0;
    /// Where platforms move: how far into their period the finger lifts.
    std::optional<float> moment;
};

/// Launches the game at a level, and returns as its scene starts.
void reachLevel(Harness& game, int level);
void waitUntilPlayable(Harness& game);
void aim(Harness& game, const Shot& shot);
/// Lifts the finger, and waits until the level is won or everything in it has come to rest.
void fireAndWatch(Harness& game);

std::vector<Shot> storedSolution(int level);
/// A line of the solutions file.
std::string describeSolution(int level, const std::vector<Shot>& shots);

} // namespace fb::vevevi_zorezi
