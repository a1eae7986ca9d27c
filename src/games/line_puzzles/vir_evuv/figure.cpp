/*
 * Turns one line of text into a figure that can be drawn in a single stroke. `Figure::parse` hands
 * the text to `read`, which expands the strokes into polylines, scales them to the board, and only
 * then merges close ends into nodes, because the touching distance is in board units. Edges are
 * next cut at the nodes that lie on them, twins are separated, curves are respaced, and `solve`
 * puts the edges into drawing order. Helpers report bad input through `require`, and `parse` turns
 * that exception into an `AssetError`.
 */
#include "games/line_puzzles/vir_evuv/figure.hpp"

#include "engine/assets/asset_error.hpp"
#include "engine/core/strings.hpp"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <stdexcept>

namespace fb::vir_evuv {
namespace {

using Line = std::vector<Vec2>;
using Edge = Figure::Edge;

const Vec2 boardSize{9, 9.4f};
/// Whatever is closer than this on the board is meant to touch.
constexpr float touching = 0.22f;
constexpr float curveSpacing = 0.2f;
constexpr int arcSamples = 96;
constexpr int fewestEdges = 3;
constexpr int mostCopies = 24;
constexpr float largestNumber = 1000;

void require(bool holds, const std::string& otherwise) {
    if (!holds) throw std::invalid_argument(otherwise);
}

/// The pieces between separators, without the empty ones.
std::vector<std::string> wordsOf(std::string_view text, char separator) {
    std::vector<std::string> words = split(text, separator);
    // Dropping empty pieces makes doubled blanks and a trailing separator harmless, and lets
    // callers read the first character of a word unchecked.
    std::erase(words, "");
    return words;
}

float readNumber(const std::string& word) {
    char* end = nullptr;
    const float value = std::strtof(word.c_str(), &end);
    // `strtof` stops at the first character it cannot use, so `*end` must be the terminator. An
    // empty word would pass that test, and `strtof` also accepts "inf" and "nan", hence the other
    // two conditions.
    require(!word.empty() && *end == 0 && std::isfinite(value), fmt::format("'{}' is not a number", word));
    require(std::abs(value) <= largestNumber, fmt::format("{} is too large", word));
    return value;
}

Vec2 readPoint(const std::string& word) {
    const std::size_t mark = word.find_first_of(",@");
    require(mark != std::string::npos, fmt::format("'{}' is not a point", word));
    const float first = readNumber(word.substr(0, mark));
    const float second = readNumber(word.substr(mark + 1));
    return word[mark] == ',' ? Vec2{first, second} : first * direction(second);
}

// The arc through three points turns by twice the angle between its two chords. From (-1,0) via
// (0,1) to (1,0) the chords point at 45 and -45 degrees, which gives -180, a half circle to the
// right.
float turnThrough(Vec2 from, Vec2 via, Vec2 to) {
    return 2 * deltaAngle(angleOf(via - from), angleOf(to - via));
}

// A left turn is positive. From (0,0) to (2,0) with a turn of 90, the centre is the midpoint (1,0)
// plus (0,2) / (2 * tan 45°), which is (1,1). Equal ends are refused because they leave no chord
// to build on.
Line arc(Vec2 from, Vec2 to, float turn) {
    require(from != to, "an edge joins a node to itself");
    require(std::abs(turn) < 360, "an arc turns a full circle");
    // Near zero the tangent below would push the centre towards infinity, so such an edge stays a
    // straight line of two points. Later steps take two points to mean straight.
    if (std::abs(turn) < 1) return {from, to};
    const Vec2 centre = (from + to) / 2.f + perpendicular(to - from) / (2 * std::tan(radians(turn / 2)));
    Line line;
    for (int i = 0; i <= arcSamples; ++i) {
        line.push_back(centre + rotated(from - centre, turn * static_cast<float>(i) / arcSamples));
    }
    return line;
}

template <class Change>
void addCopy(std::vector<Line>& lines, std::size_t count, Change change) {
    // `count` is fixed by the caller, so lines appended here are not copied again. Each line is
    // copied before the push, which may move the vector's contents.
    for (std::size_t i = 0; i < count; ++i) {
        Line copy = lines[i];
        std::ranges::transform(copy, copy.begin(), change);
        lines.push_back(std::move(copy));
    }
}

// Bends wait in `via` or `turn` until the next node completes the edge, and are then cleared, so
// they affect one edge. `|` and `*` apply to the whole stroke wherever they stand in it.
std::vector<Line> readStroke(std::string_view text) {
    std::vector<Line> lines;
    Line corners;
    std::optional<Vec2> via;
    float turn = 0;
    bool mirrored = false;
    int copies = 1;
    for (const std::string& word : wordsOf(text, ' ')) {
        if (word == "|") {
            mirrored = true;
        } else if (word[0] == '*') {
            copies = roundToInt(readNumber(word.substr(1)));
            require(copies >= 1 && copies <= mostCopies, fmt::format("'{}' is not a number of copies", word));
        } else if (word[0] == '~') {
            via = readPoint(word.substr(1));
        } else if (word[0] == '^') {
            turn = readNumber(word.substr(1));
        } else {
            const Vec2 next = word == "z" && !corners.empty() ? corners.front() : readPoint(word);
            // A `~` point wins over a `^` angle given for the same edge.
            if (via && !corners.empty()) turn = turnThrough(corners.back(), *via, next);
            if (!corners.empty()) lines.push_back(arc(corners.back(), next, turn));
            corners.push_back(next);
            via.reset();
            turn = 0;
        }
    }
    if (mirrored) addCopy(lines, lines.size(), [](Vec2 point) { return Vec2{-point.x, point.y}; });
    // Taken after mirroring, so the mirrored half is rotated too: `| *3` with two edges has four
    // lines per copy and ends with twelve, the copies standing at 120 and 240 degrees.
    const std::size_t perCopy = lines.size();
    for (int copy = 1; copy < copies; ++copy) {
        const float angle = 360.f * static_cast<float>(copy) / static_cast<float>(copies);
        addCopy(lines, perCopy, [angle](Vec2 point) { return rotated(point, angle); });
    }
    return lines;
}

// Needs at least one line. The bounds cover the sampled curves, not just the nodes, so a bulging
// arc stays on the board.
void fitToBoard(std::vector<Line>& lines) {
    Rect bounds{lines[0][0], lines[0][0]};
    for (const Line& line : lines) {
        for (const Vec2& point : line) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    // The tighter direction decides. A figure 6 wide and 8 high gives max(6 / 9, 8 / 9.4) = 0.851,
    // so the scale is 1.175 and the height fills the board. The divisor is not zero, since `arc`
    // refuses edges with equal ends.
    const float scale = 1 / std::max(bounds.width() / boardSize.x, bounds.height() / boardSize.y);
    for (Line& line : lines) {
        for (Vec2& point : line) point = (point - bounds.centre()) * scale;
    }
}

// Returns the first node within touching distance, or appends the point as a new one. Existing
// indices stay valid because nodes are only added at the end.
int nodeAt(Figure& figure, Vec2 point) {
    auto found = std::ranges::find_if(figure.nodes, [point](Vec2 node) { return distance(node, point) < touching; });
    if (found == figure.nodes.end()) found = figure.nodes.insert(found, point);
    return static_cast<int>(found - figure.nodes.begin());
}

/// Cuts an edge in two if the node lies on it, and appends the second half.
void cutAt(Figure& figure, std::size_t index, int node) {
    Edge& edge = figure.edges[index];
    if (edge.from == node || edge.to == node) return;
    const Vec2 point = figure.nodes[node];
    const auto foot = [&](std::size_t i) { return closestOnSegment(point, edge.points[i - 1], edge.points[i]); };
    std::size_t best = 1;
    for (std::size_t i = 2; i < edge.points.size(); ++i) {
        if (distance(foot(i), point) < distance(foot(best), point)) best = i;
    }
    const Vec2 cut = foot(best);
    if (distance(cut, point) >= touching) return;

    Edge rest{node, edge.to, {cut}};
    rest.points.insert(rest.points.end(), edge.points.begin() + static_cast<std::ptrdiff_t>(best), edge.points.end());
    edge.points.resize(best);
    edge.points.push_back(cut);
    edge.to = node;
    // This comes last because growing the vector may leave `edge` dangling.
    figure.edges.push_back(std::move(rest));
}

/// The tracer cannot tell two edges between the same nodes apart, so the more curved one gets a node in its middle.
void separateTwins(Figure& figure) {
    for (std::size_t i = 0; i < figure.edges.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            const Edge& a = figure.edges[i];
            const Edge& b = figure.edges[j];
            if (std::minmax(a.from, a.to) != std::minmax(b.from, b.to)) continue;
            const std::size_t curved = a.points.size() >= b.points.size() ? i : j;
            const Line& points = figure.edges[curved].points;
            // A new node would get this index. If `nodeAt` returns a smaller one, the middle of
            // the curve touches an existing node and the twins cannot be told apart. Two straight
            // twins fail on the point count.
            const auto newNode = static_cast<int>(figure.nodes.size());
            require(points.size() > 2 && nodeAt(figure, points[points.size() / 2]) == newNode, "two edges overlap");
            cutAt(figure, curved, newNode);
        }
    }
}

/// Spaces a curve's points evenly, and bends it so that it ends exactly on its nodes.
Line evenly(const Line& line, Vec2 from, Vec2 to) {
    if (line.size() == 2) return {from, to};
    std::vector<float> reach{0};
    for (std::size_t i = 1; i < line.size(); ++i) reach.push_back(reach.back() + distance(line[i - 1], line[i]));
    // A curve of length 3 gets 15 steps, and a very short one still gets 4.
    const int steps = std::max(4, roundToInt(reach.back() / curveSpacing));
    Line even{from};
    for (int step = 1; step < steps; ++step) {
        const float share = static_cast<float>(step) / static_cast<float>(steps);
        const float along = share * reach.back();
        // `along` stays below the total length, so a later entry exists. That entry is strictly
        // greater than `along`, so the segment has a length and the interpolation cannot divide by
        // zero.
        const auto next = static_cast<std::size_t>(std::ranges::upper_bound(reach, along) - reach.begin());
        const Vec2 point = lerp(line[next - 1], line[next], inverseLerp(reach[next - 1], reach[next], along));
        // Merging may have moved the nodes away from the curve's ends. The shift needed at each
        // end is blended along the curve, so no kink appears.
        even.push_back(point + lerp(from - line.front(), to - line.back(), share));
    }
    even.push_back(to);
    return even;
}

/// Walks on from a node until it is stuck. Edges are noted on the way back, so that every detour is spliced in.
void walk(int node, std::vector<Edge>& left, std::vector<Edge>& backwards) {
    const auto touches = [node](const Edge& edge) { return edge.from == node || edge.to == node; };
    // The search starts afresh each time, since the recursive walk has removed edges and
    // invalidated the iterator.
    for (auto next = std::ranges::find_if(left, touches); next != left.end();
         next = std::ranges::find_if(left, touches)) {
        Edge edge = std::move(*next);
        left.erase(next);
        if (edge.from != node) {
            std::swap(edge.from, edge.to);
            std::ranges::reverse(edge.points);
        }
        walk(edge.to, left, backwards);
        backwards.push_back(std::move(edge));
    }
}

void solve(Figure& figure) {
    std::vector<int> odd;
    for (int node = 0; node < std::ssize(figure.nodes); ++node) {
        const auto touches = [node](const Edge& edge) { return edge.from == node || edge.to == node; };
        if (std::ranges::count_if(figure.edges, touches) % 2 == 1) odd.push_back(node);
    }
    // The number of odd nodes is always even, so this leaves none or two. With two, a stroke has
    // to start at one of them and end at the other; with none, it can start anywhere.
    require(odd.size() <= 2, fmt::format("{} nodes have an odd number of edges", odd.size()));

    std::vector<Edge> backwards;
    walk(odd.empty() ? 0 : odd.front(), figure.edges, backwards);
    require(figure.edges.empty(), "it is not connected");
    // With edges 0-1, 1-2, 1-3, 3-4 and 4-1, the walk from 0 gets stuck at 2, then takes the loop
    // from 1. It notes 1-2, 4-1, 3-4, 1-3, 0-1, and reversed that is a full trail ending at 2.
    figure.edges.assign(backwards.rbegin(), backwards.rend());
}

Figure read(std::string_view text) {
    const std::size_t colon = text.find(':');
    require(colon != std::string_view::npos, "it has no name");
    std::vector<Line> lines;
    for (const std::string& stroke : wordsOf(text.substr(colon + 1), ';')) {
        for (Line& line : readStroke(stroke)) lines.push_back(std::move(line));
    }
    require(!lines.empty(), "it has no edges");
    fitToBoard(lines);

    Figure figure{.name = std::string(text.substr(0, colon))};
    for (const Line& line : lines) {
        figure.edges.push_back({nodeAt(figure, line.front()), nodeAt(figure, line.back()), line});
        // Ends that were distinct in the text may have merged into one node after scaling.
        require(figure.edges.back().from != figure.edges.back().to, "an edge joins a node to itself");
    }
    for (int node = 0; node < std::ssize(figure.nodes); ++node) {
        // The edge count is read anew on each pass, so halves appended by a cut are tested against
        // later nodes as well.
        for (std::size_t i = 0; i < figure.edges.size(); ++i) cutAt(figure, i, node);
    }
    separateTwins(figure);
    require(std::ssize(figure.edges) >= fewestEdges, "it has too few edges");
    for (Edge& edge : figure.edges) edge.points = evenly(edge.points, figure.nodes[edge.from], figure.nodes[edge.to]);
    solve(figure);
    return figure;
}

} // namespace

Figure Figure::parse(std::string_view text, std::string_view source) {
    try {
        return read(text);
    } catch (const std::invalid_argument& error) {
        throw AssetError(fmt::format("{}: {}: {}", source, text.substr(0, text.find(':')), error.what()));
    }
}

std::vector<Vec2> Figure::trail() const {
    Line line{edges.front().points.front()};
    // Each edge starts exactly where the one before ended, so its first point is skipped. Six
    // straight edges give seven points. There must be at least one edge, which `parse` ensures.
    for (const Edge& edge : edges) line.insert(line.end(), edge.points.begin() + 1, edge.points.end());
    return line;
}

std::vector<std::string> figureLines(std::string_view fileText) {
    std::vector<std::string> lines = wordsOf(fileText, '\n');
    // A `#` marks a comment only as the very first character of the line.
    std::erase_if(lines, [](const std::string& line) { return line.front() == '#'; });
    return lines;
}

} // namespace fb::vir_evuv
