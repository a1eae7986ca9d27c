#include "games/board/number_swipe/board.hpp"
#include "harness/player.hpp"

#include <deque>
#include <map>

namespace fb::number_swipe {
namespace {

/// Tiles are counted from 0, like their home cells. The groups are sorted in turn and then left alone: rows from the
/// top, each ending in a pair, and then the last two rows by columns.
std::vector<std::vector<int>> groupsFor(int side) {
    std::vector<std::vector<int>> groups;
    for (int row = 0; row < side - 2; ++row) {
        for (int column = 0; column < side - 2; ++column) groups.push_back({row * side + column});
        groups.push_back({(row + 1) * side - 2, (row + 1) * side - 1});
    }
    const int upper = (side - 2) * side;
    for (int column = 0; column < side - 2; ++column) groups.push_back({upper + column, upper + side + column});
    groups.push_back({upper + side - 2, upper + side - 1, side * side - 2});
    return groups;
}

/// The cells of a group's tiles, and then that of the gap.
using State = std::vector<int>;

/// The shortest walk of the gap that brings a group home without entering a locked cell.
std::deque<int> walkHome(const State& start, const std::vector<int>& group, const std::vector<bool>& locked, int side) {
    std::map<State, State> cameFrom{{start, {}}};
    for (std::deque<State> open{start}; !open.empty(); open.pop_front()) {
        const State state = open.front();
        if (std::equal(group.begin(), group.end(), state.begin())) {
            std::deque<int> walk;
            for (State step = state; step != start; step = cameFrom[step]) walk.push_front(step.back());
            return walk;
        }
        const int gap = state.back();
        for (const int cell : {gap - 1, gap + 1, gap - side, gap + side}) {
            const bool inLine = cell / side == gap / side || cell % side == gap % side;
            if (cell < 0 || cell >= side * side || !inLine || locked[cell]) continue;
            State next = state;
            std::ranges::replace(next, cell, gap);
            next.back() = cell;
            if (cameFrom.emplace(next, state).second) open.push_back(next);
        }
    }
    throw std::runtime_error("The board cannot be solved");
}

PlayResult solve(Harness& game) {
    const auto& board = game.find<Board>();
    game.waitFor("the shuffle's end", [&] { return board.takesSwipes(); });
    const int side = board.puzzleSize.x;
    std::vector<int> numbers = board.shuffledNumbers();
    const auto cellOf = [&](int tile) {
        return static_cast<int>(std::ranges::find(numbers, tile + 1) - numbers.begin());
    };
    const auto spotOf = [&](int cell) {
        return atScreen(board.tilesParent->object().toWorld(board.tileList[cell]->correctPosition));
    };

    std::vector<bool> locked(numbers.size());
    for (const std::vector<int>& group : groupsFor(side)) {
        if (group.front() == side) game.markMidPlay();
        State state;
        for (const int tile : group) state.push_back(cellOf(tile));
        int gap = state.emplace_back(cellOf(side * side - 1));
        for (const int cell : walkHome(state, group, locked, side)) {
            game.drag({spotOf(cell), spotOf(gap)}, 0.15);
            game.wait(0.15);
            std::swap(numbers[cell], numbers[gap]);
            gap = cell;
        }
        for (const int tile : group) locked[tile] = true;
    }
    game.waitFor("Next");
    return PlayResult::Won;
}

/// A board that an earlier round has solved makes way for the next size.
PlayResult play(Harness& game) {
    if (game.shows("Next")) {
        game.press("Next");
        game.waitForLoad();
    }
    return solve(game);
}

/// The size is not stored, so it is reached by solving the smaller ones.
void reach(Harness& game, int level) {
    game.launch("TilePuzzleBlock");
    for (int solved = 1; solved < level; ++solved) {
        solve(game);
        game.press("Next");
        game.waitForLoad();
    }
}

const bool registered = addPlayer({.scenes = {"TilePuzzleBlock"}, .play = play, .levels = 3, .reach = reach});

} // namespace
} // namespace fb::number_swipe
