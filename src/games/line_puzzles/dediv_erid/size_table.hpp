#pragma once

namespace fb::dediv_erid {

/// What depends on the number of blocks of a board.
struct SizeBand {
    int threshold;
    int hintSteps;
    /// Between two cells of the win's wave.
    float winDelay;
};

/// Sorts boards by size: a board with fewer blocks than a threshold gets the hint steps that follow it.
struct SizeTable {
    SizeBand bandOf(int blocks) const;

    int smallThreshold = 10;
    int smallSteps = 2;
    int smallThreshold1 = 15;
    int smallSteps1 = 3;
    int mediumThreshold = 20;
    int mediumSteps = 3;
    int mediumThreshold1 = 25;
    int mediumSteps1 = 4;
    int largeThreshold = 30;
    int largeSteps = 4;
    int largeThreshold1 = 35;
    int largeSteps1 = 5;
    int ExtralargeThreshold = 45;
    int extraLargeSteps = 6;
    int ExtralargeThreshold1 = 50;
    int extraLargeSteps1 = 7;
};

} // namespace fb::dediv_erid
