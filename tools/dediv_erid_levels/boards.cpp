/*
 * Designs puzzle boards, each a grid with a path that steps from block to block and visits every
 * block once. The first positions come from written-out lessons. Later ones choose a stage by
 * position and pace, carve a random shape of that size, look for a path through it, and keep the
 * candidate that a careless player wins least often. The random state and the set of used shapes
 * carry over between calls, so a board depends on the calls made before it.
 */
#include "boards.hpp"

#include <array>
#include <optional>
#include <string_view>

namespace fb::dediv_erid_levels {
namespace {

// Cells are numbered row by row from the top left. `start` is such a number, and each letter of
// `moves` steps one cell left, right, up or down.
struct Lesson {
    int width;
    int height;
    int start;
    std::string_view moves;
};

// In turn: follow the bends, go round a hole, end in the middle, save the dead end for last, take the side room
// first, and leave a way back.
constexpr std::array<Lesson, 6> lessons{{{3, 3, 0, "RRDDLL"},
                                         {3, 3, 7, "LUURRDD"},
                                         {3, 3, 4, "ULDDRRUU"},
                                         {4, 3, 1, "LDDRURURD"},
                                         {4, 4, 5, "LURRDRDDLULDL"},
                                         {4, 4, 10, "DRUUULDLULDD"}}};

// `from` is the paced position at which the stage begins; the stages must stay sorted by it for
// the search in design. `blocks` is the most that carving leaves.
struct Stage {
    int from;
    int width;
    int height;
    int blocks;
};

// No stage is 7 x 7: the camera's fit would push such a board against both sides of the screen.
constexpr std::array<Stage, 18> stages{{{0, 4, 4, 14},
                                        {7, 4, 5, 17},
                                        {10, 5, 4, 18},
                                        {13, 5, 5, 21},
                                        {18, 5, 5, 23},
                                        {23, 5, 6, 25},
                                        {30, 6, 5, 26},
                                        {36, 5, 7, 29},
                                        {44, 6, 6, 31},
                                        {54, 6, 7, 34},
                                        {66, 6, 7, 36},
                                        {78, 6, 8, 40},
                                        {92, 6, 8, 42},
                                        {106, 7, 8, 46},
                                        {122, 6, 9, 48},
                                        {140, 7, 9, 53},
                                        {165, 7, 10, 58},
                                        {190, 8, 9, 61}}};

constexpr int breatherEvery = 5;
constexpr int stagesBackForBreather = 2;
constexpr int candidatesForALevel = 3;
constexpr int triesWithSymmetry = 60;

// None has to stay last, because design draws a number for the first three and casts it.
enum class Symmetry { Mirror, Flip, HalfTurn, None };

/// Which cells of a grid are blocks.
struct Shape {
    int width;
    int height;
    std::vector<char> open;

    int count() const { return static_cast<int>(std::ranges::count(open, 1)); }

    /// Fills `found` with the blocks beside a cell, and returns it.
    std::vector<int>& neighbours(int cell, std::vector<int>& found) const {
        found.clear();
        // The tests on the column stop a step from one end of a row to the neighbouring row, where
        // the numbers are also adjacent.
        if (cell % width > 0 && open[cell - 1]) found.push_back(cell - 1);
        if (cell % width < width - 1 && open[cell + 1]) found.push_back(cell + 1);
        if (cell >= width && open[cell - width]) found.push_back(cell - width);
        if (cell / width < height - 1 && open[cell + width]) found.push_back(cell + width);
        return found;
    }

    /// A path alternates between the colours of a chessboard, and has only two ends.
    bool mayHavePath() const {
        std::vector<int> around;
        int balance = 0;
        int deadEnds = 0;
        for (int cell = 0; cell < width * height; ++cell) {
            if (!open[cell]) continue;
            // A block with no neighbour can never be reached. Refusing it here also means findPath
            // has a neighbour to pick at every step.
            if (neighbours(cell, around).empty()) return false;
            deadEnds += around.size() == 1;
            balance += (cell % width + cell / width) % 2 == 0 ? 1 : -1;
        }
        // These are necessary conditions only: a shape that passes may still have no path. A block
        // with one neighbour must be an end of the path, so three of them rule it out.
        return std::abs(balance) <= 1 && deadEnds <= 2;
    }
};

Board boardOf(const Lesson& lesson) {
    Board board{lesson.width, lesson.height, {lesson.start}};
    for (const char move : lesson.moves) {
        const int stride = move == 'L' || move == 'R' ? 1 : lesson.width;
        // On a grid 3 wide, "LUURRDD" from cell 7 visits 7, 6, 3, 0, 1, 2, 5, 8 and leaves 4 as
        // the hole.
        board.path.push_back(board.path.back() + (move == 'L' || move == 'U' ? -stride : stride));
    }
    return board;
}

Shape carve(const Stage& stage, Symmetry symmetry, Random& random) {
    const auto cells = static_cast<std::size_t>(stage.width) * static_cast<std::size_t>(stage.height);
    Shape shape{stage.width, stage.height, std::vector<char>(cells, 1)};
    const bool acrossX = symmetry == Symmetry::Mirror || symmetry == Symmetry::HalfTurn;
    const bool acrossY = symmetry == Symmetry::Flip || symmetry == Symmetry::HalfTurn;
    while (shape.count() > stage.blocks) {
        const int x = random.range(0, stage.width);
        const int y = random.range(0, stage.height);
        shape.open[y * stage.width + x] = 0;
        // The partner cell goes too, which keeps the symmetry. As two cells can vanish at once,
        // the count may end one below the target: from 22 to 20 when 21 are wanted. Without
        // symmetry this is the same cell again.
        shape.open[(acrossY ? stage.height - 1 - y : y) * stage.width + (acrossX ? stage.width - 1 - x : x)] = 0;
    }
    return shape;
}

/// Grows a path at either end. An end that bites the path turns the loop round, which makes a new end.
std::optional<Board> findPath(const Shape& shape, Random& random) {
    constexpr int movesForABlock = 40;
    const int blocks = shape.count();
    std::vector<int> path{static_cast<int>(std::ranges::find(shape.open, 1) - shape.open.begin())};
    std::vector<int> around;
    // The limit grows with the shape, for example 14 * 40 = 560 moves. Running out does not prove
    // that there is no path.
    for (int move = 0; move < blocks * movesForABlock; ++move) {
        if (random.range(0, 4) == 0) std::ranges::reverse(path);
        const int next = random.pick(shape.neighbours(path.back(), around));
        if (const auto bitten = std::ranges::find(path, next); bitten != path.end()) {
            // If the path is a b c d and d touches b, turning round what follows b gives a b d c.
            // Every step is still between neighbours, and c is the new end to grow from.
            std::reverse(bitten + 1, path.end());
        } else {
            path.push_back(next);
        }
        // No block enters the path twice, so reaching the full length means all are covered.
        if (std::ssize(path) == blocks) return Board{shape.width, shape.height, path};
    }
    return std::nullopt;
}

/// How often a player wins who hugs the walls and never thinks ahead.
int carelessWins(const Shape& shape, int start, Random& random) {
    constexpr int games = 24;
    std::vector<int> around;
    std::vector<int> beyond;
    int wins = 0;
    for (int game = 0; game < games; ++game) {
        Shape left = shape;
        int at = start;
        left.open[at] = 0;
        while (!left.neighbours(at, around).empty()) {
            // min_element takes the first of equals, so shuffling is what makes the games differ.
            random.shuffle(around);
            // The player steps to the block with the fewest ways on.
            at = *std::ranges::min_element(around, {}, [&](int cell) { return left.neighbours(cell, beyond).size(); });
            left.open[at] = 0;
        }
        wins += left.count() == 0;
    }
    return wins;
}

} // namespace

std::vector<int> Board::sortedCells() const {
    std::vector<int> cells = path;
    // Sorting drops the route and keeps the shape, so two paths over the same cells compare equal.
    std::ranges::sort(cells);
    return cells;
}

bool Board::isOnePath() const {
    const std::vector<int> cells = sortedCells();
    if (cells.size() < 2 || cells.front() < 0 || cells.back() >= width * height) return false;
    const auto apart = [this](int a, int b) {
        // Comparing rows and columns catches a jump across the edge: on a grid 3 wide, cells 2 and
        // 3 are 3 steps apart.
        return std::abs(a % width - b % width) + std::abs(a / width - b / width) != 1;
    };
    return std::ranges::adjacent_find(cells) == cells.end() && std::ranges::adjacent_find(path, apart) == path.end();
}

Board Designer::design(int position) {
    if (position < std::ssize(lessons)) return boardOf(lessons[position]);

    const bool breather = (position + 1) % breatherEvery == 0;
    // Finds the last stage that has begun. With a pace of 100, position 20 falls in the stage from
    // 18; with 200 it counts as 40 and falls in the one from 36.
    const auto reached =
        std::ranges::upper_bound(stages, position * pace_ / 100, {}, &Stage::from) - stages.begin() - 1;
    // At a pace of 100, position 19 is a breather and drops from the stage at 18 to the one at 10.
    // Position 9 would drop below the first stage, so it is held there.
    const Stage& stage = stages[std::max<std::ptrdiff_t>(0, reached - (breather ? stagesBackForBreather : 0))];

    Board hardest;
    int fewestWins = 0;
    // Failed and repeated shapes do not count as found, so the search goes on until there are
    // enough candidates. After the symmetric tries it carves freely, which offers many more
    // shapes.
    for (int tries = 0, found = 0; found < (breather ? 1 : candidatesForALevel); ++tries) {
        const auto symmetry = tries < triesWithSymmetry ? static_cast<Symmetry>(random_.range(0, 3)) : Symmetry::None;
        const Shape shape = carve(stage, symmetry, random_);
        const std::optional<Board> board = shape.mayHavePath() ? findPath(shape, random_) : std::nullopt;
        if (!board || shapes_.contains(board->sortedCells())) continue;
        const int wins = carelessWins(shape, board->path.front(), random_);
        // The first candidate is kept whatever its wins; a later one must have strictly fewer.
        if (found++ > 0 && wins >= fewestWins) continue;
        hardest = *board;
        fewestWins = wins;
    }
    // Only the chosen shape is marked as used, so a rejected candidate may turn up again for a
    // later position.
    shapes_.insert(hardest.sortedCells());
    return hardest;
}

} // namespace fb::dediv_erid_levels
