/*
 * Picks the hint steps and the win delay for a board by walking eight size bands from small to
 * large and taking the first whose threshold lies above the block count.
 */
#include "games/line_puzzles/dediv_erid/size_table.hpp"

#include <algorithm>
#include <array>

namespace fb::dediv_erid {

SizeBand SizeTable::bandOf(int blocks) const {
    constexpr SizeBand beyondTheBands{.threshold = 0, .hintSteps = 2, .winDelay = 0};
    const std::array<SizeBand, 8> bands{{{smallThreshold, smallSteps, 0.052f},
                                         {smallThreshold1, smallSteps1, 0.052f},
                                         {mediumThreshold, mediumSteps, 0.042f},
                                         {mediumThreshold1, mediumSteps1, 0.042f},
                                         {largeThreshold, largeSteps, 0.04f},
                                         {largeThreshold1, largeSteps1, 0.037f},
                                         {ExtralargeThreshold, extraLargeSteps, 0.035f},
                                         {ExtralargeThreshold1, extraLargeSteps1, 0.03f}}};
    // The rows must stay in ascending order of threshold, as the first match wins. With the
    // default values, 10 blocks miss the first row and take 3 steps from the second; 50 or more
    // match none and get 2 steps with no delay.
    const auto band = std::ranges::find_if(bands, [blocks](const SizeBand& row) { return blocks < row.threshold; });
    return band == bands.end() ? beyondTheBands : *band;
}

} // namespace fb::dediv_erid
