#pragma once

#include "engine/core/random.hpp"

#include <set>
#include <vector>

namespace fb::dediv_erid_levels {

/// A level, given by its solution: the blocks are the cells of the path, and the first of them is the start.
struct Board {
    int width = 0;
    int height = 0;
    std::vector<int> path;

    /// Whether the path stays on the grid, steps only between neighbours and enters no cell twice.
    bool isOnePath() const;
    std::vector<int> sortedCells() const;
};

/// Makes the boards of one pack, no two of the same shape. It uses whole numbers only, so that a seed gives the same
/// boards everywhere.
class Designer {
public:
    /// `pace` is how fast the boards grow, in percent.
    Designer(std::uint64_t seed, int pace) : random_(seed), pace_(pace) {}

    /// The board for a position in the order of play, counted from 0.
    Board design(int position);

private:
    Random random_;
    int pace_;
    std::set<std::vector<int>> shapes_;
};

} // namespace fb::dediv_erid_levels
