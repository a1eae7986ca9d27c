/*
 * Parses the path text of a level's file into a plain list of points, and measures such lists.
 * `parsePath` reads a command and its points, and `extend` flattens curves and ellipses into short
 * straight pieces. Everything after that, such as `spread`, deals with straight pieces alone.
 */
#include "modes/zorb/levels/path.hpp"

#include <charconv>

namespace fb::zorb {
namespace {

constexpr int curveSteps = 20;
constexpr int ellipseSteps = 48;

/// How many points a command takes; -1 for an unknown one.
int arityOf(char command) {
    // The place of a letter here is its index in `arities`, so both must change together.
    const auto at = std::string_view("ZMLQOC").find(command);
    constexpr int arities[] = {0, 1, 1, 2, 2, 3};
    return at == std::string_view::npos ? -1 : arities[at];
}

// Blends neighbouring points until one is left. Halfway along (0, 0), (10, 0), (10, 10) come (5,
// 0), (10, 5) and then (7.5, 2.5).
Vec2 alongCurve(Path controls, float share) {
    for (; controls.size() > 1; controls.pop_back()) {
        for (std::size_t i = 0; i + 1 < controls.size(); ++i) controls[i] = lerp(controls[i], controls[i + 1], share);
    }
    return controls.front();
}

void extend(Path& path, char command, Path points) {
    if (command == 'O') {
        for (int step = 0; step < ellipseSteps; ++step) {
            path.push_back(points[0] + points[1] * direction(360.f * static_cast<float>(step) / ellipseSteps - 90));
        }
        path.push_back(path.front());
    } else if (command == 'Z') {
        path.push_back(path.front());
    } else if (points.size() == 1) {
        path.push_back(points[0]);
    } else {
        // A curve starts where the path ends, so that point becomes its first control point. The
        // true end is added as it is, free of rounding.
        points.insert(points.begin(), path.back());
        for (int step = 1; step < curveSteps; ++step)
            path.push_back(alongCurve(points, static_cast<float>(step) / curveSteps));
        path.push_back(points.back());
    }
}

void skipBlanks(std::string_view& text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
}

bool readNumber(std::string_view& text, float& number) {
    skipBlanks(text);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    text.remove_prefix(end - text.data());
    return error == std::errc{};
}

} // namespace

std::optional<Path> parsePath(std::string_view text) {
    Path path;
    char command = ' ';
    for (skipBlanks(text); !text.empty(); skipBlanks(text)) {
        if (arityOf(text.front()) >= 0) {
            command = text.front();
            text.remove_prefix(1);
        } else if (arityOf(command) <= 0) {
            // Numbers without a letter repeat the last command, but not before the first one or
            // after `Z`, which would take nothing from the text and loop forever.
            return std::nullopt;
        }
        const bool begins = command == 'M' || command == 'O';
        // `M` or `O` must come first and can't come again, so a path is one unbroken line.
        if (begins != path.empty()) return std::nullopt;

        Path points(arityOf(command));
        for (Vec2& point : points) {
            if (!readNumber(text, point.x) || !readNumber(text, point.y)) return std::nullopt;
        }
        extend(path, command, std::move(points));
    }
    // A length above 0 also guarantees two points or more.
    return lengthOf(path) > 0 ? std::optional(path) : std::nullopt;
}

float lengthOf(const Path& path) {
    float total = 0;
    for (std::size_t i = 1; i < path.size(); ++i) total += distance(path[i - 1], path[i]);
    return total;
}

Rect boundsOf(const Path& path) {
    Rect bounds{path.at(0), path.at(0)};
    for (const Vec2& point : path) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    return bounds;
}

// Needs a count of 2 or more. `ahead` is the distance from the start of the current piece to the
// next point. With pieces of 40 and 60 and a count of 5, the first takes points at 0 and 25, and
// the second at 10 and 35. The end is added apart, so rounding can neither drop nor double it.
Path spread(const Path& path, int count) {
    const float pitch = lengthOf(path) / static_cast<float>(count - 1);
    Path points;
    float ahead = 0;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const float stretch = distance(path[i - 1], path[i]);
        for (; ahead < stretch && std::ssize(points) < count - 1; ahead += pitch) {
            points.push_back(lerp(path[i - 1], path[i], ahead / stretch));
        }
        ahead -= stretch;
    }
    points.push_back(path.back());
    return points;
}

} // namespace fb::zorb
