// Vir Evuv's figure files: one figure a line, each drawn in one stroke. The input's first byte chooses which file the
// rest replaces, the challenges (even) or the levels (odd), while the other stays as shipped. Figures that the reader
// takes are then played: the levels in the gameplay scene, the challenges one after another from the daily panel.
#include "engine/assets/asset_error.hpp"
#include "fuzz/fuzz.hpp"
#include "games/line_puzzles/vir_evuv/daily_challenges.hpp"
#include "games/line_puzzles/vir_evuv/figure.hpp"
#include "games/line_puzzles/vir_evuv/game_manager.hpp"
#include "harness/harness.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

using namespace fb;
using namespace fb::vir_evuv;

namespace {

constexpr auto challengesFile = "vir_evuv/levels/challenges.txt";
constexpr auto figuresFile = "vir_evuv/levels/figures.txt";
/// In the order of their paths, as the seeds number them.
constexpr std::array files{challengesFile, figuresFile};

/// Each file as shipped, in the order of `files`.
std::array<std::string, files.size()>& shipped() {
    static std::array<std::string, files.size()> contents;
    return contents;
}

/// The solution must run along every edge once, from node to node.
void checkSolution(const Figure& figure) {
    for (std::size_t index = 0; index < figure.edges.size(); ++index) {
        const Figure::Edge& edge = figure.edges[index];
        const auto isNode = [&](int node) { return node >= 0 && node < std::ssize(figure.nodes); };
        if (!isNode(edge.from) || !isNode(edge.to) || edge.points.size() < 2) fuzz::finding("an edge is malformed");
        if (index > 0 && figure.edges[index - 1].to != edge.from) fuzz::finding("the solution is broken");
        for (const Vec2& point : edge.points) {
            if (!std::isfinite(point.x) || !std::isfinite(point.y)) fuzz::finding("an edge runs through nowhere");
        }
    }
    if (!figure.edges.empty() && figure.trail().empty()) fuzz::finding("the solution has no trail");
}

/// With the tutorial behind it and every day open, opens each challenge that the file holds from the daily panel.
void playChallenges(Harness& harness, int count) {
    harness.set(tutorialDoneKey, 1);
    harness.set("DailyChallengeStartDate", std::string("2000-01-01"));
    harness.launch("Gameplay");
    for (int day = 1; day <= std::min(count, DailyChallengeManager::totalDays); ++day) {
        harness.press("Daily");
        harness.wait(0.6);
        harness.press(fmt::format("Day {}", day));
        harness.wait(1);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::useOwnContent(argc, argv, {files.begin(), files.end()});
    for (std::size_t index = 0; index < files.size(); ++index) shipped()[index] = fuzz::readContent(files[index]);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return -1;
    const std::size_t chosen = data[0] % files.size();
    const char* file = files[chosen];
    const std::string input = fuzz::text(data + 1, size - 1);
    const std::vector<std::string> lines = figureLines(input);
    bool taken = false;
    for (const std::string& line : lines) {
        try {
            checkSolution(Figure::parse(line, file));
            taken = true;
        } catch (const AssetError&) {
            continue;
        }
    }
    if (!taken) return 0;
    for (std::size_t index = 0; index < files.size(); ++index) {
        fuzz::writeContent(files[index], index == chosen ? input : shipped()[index]);
    }
    if (file == figuresFile) {
        fuzz::playAfresh("Gameplay", {file});
    } else {
        fuzz::playAfresh([&](Harness& harness) { playChallenges(harness, static_cast<int>(lines.size())); }, {file});
    }
    return 0;
}
