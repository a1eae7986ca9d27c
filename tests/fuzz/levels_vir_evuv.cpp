// Vir Evuv's figure files: one figure a line, each drawn in one stroke. Figures that the reader takes are then played
// as the game's levels.
#include "engine/assets/asset_error.hpp"
#include "fuzz/fuzz.hpp"
#include "games/line_puzzles/vir_evuv/figure.hpp"

#include <cmath>

using namespace fb;
using namespace fb::vir_evuv;

namespace {

constexpr auto figuresFile = "vir_evuv/levels/figures.txt";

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

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::useOwnContent(argc, argv, {figuresFile});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input = fuzz::text(data, size);
    bool taken = false;
    for (const std::string& line : figureLines(input)) {
        try {
            checkSolution(Figure::parse(line, figuresFile));
            taken = true;
        } catch (const AssetError&) {
            continue;
        }
    }
    if (!taken) return 0;
    fuzz::writeContent(figuresFile, input);
    fuzz::playAfresh("Gameplay", {figuresFile});
    return 0;
}
