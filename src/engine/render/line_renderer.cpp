/*
 * Builds world-space paths for lines and trails and gives each point a width and a colour before
 * the painter strokes them. A line's points are moved to world space and clipped when drawn; a
 * trail records marks in `lateUpdate` and strings them together, newest first, in `draw`. Both end
 * in `drawStroke`, which samples the keys by share of the length of the path it receives, so a
 * clipped line shows all its keys within the visible part.
 */
#include "engine/render/line_renderer.hpp"

#include "engine/core/clock.hpp"
#include "engine/physics/smoothing.hpp"
#include "engine/render/painter.hpp"

#include <ranges>

namespace fb {
namespace {

template <class T>
T sampleKeys(const std::vector<T>& keys, float share, T fallback) {
    // Three keys at a share of 0.75 give place 1.5, halfway between the second and the third. At a
    // share of 1 the index is already the last one, hence the bound on its successor.
    if (keys.empty()) return fallback;
    const float place = clamp01(share) * static_cast<float>(keys.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return lerp(keys[index], keys[std::min(index + 1, keys.size() - 1)], place - static_cast<float>(index));
}

float lengthOf(const std::vector<StrokePoint>& points) {
    float total = 0;
    for (std::size_t i = 1; i < points.size(); ++i) total += distance(points[i - 1].position, points[i].position);
    return total;
}

/// The part of a path between two shares of its length.
std::vector<StrokePoint> partOf(const std::vector<StrokePoint>& points, float fromShare, float toShare) {
    const float total = lengthOf(points);
    std::vector<StrokePoint> part;
    float end = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const float start = end;
        end += distance(points[i - 1].position, points[i].position);
        // Skips segments wholly outside the range. A path without length has no others, so its
        // part is empty.
        if (end <= fromShare * total || start >= toShare * total) continue;
        const auto pointAt = [&](float share) {
            return StrokePoint{
                lerp(points[i - 1].position, points[i].position, inverseLerp(start, end, share * total))};
        };
        if (part.empty()) part.push_back(pointAt(fromShare));
        // For a segment that ends before `toShare` this has to yield the segment's own end, which
        // relies on `inverseLerp` staying between 0 and 1. The points carry a position only, so
        // widths and colours must be set after cutting.
        part.push_back(pointAt(toShare));
    }
    return part;
}

/// Gives a path a point at each of `count` evenly spaced places, so that no key falls between two points.
std::vector<StrokePoint> withPointsAtKeys(const std::vector<StrokePoint>& points, std::size_t count) {
    std::vector<StrokePoint> refined;
    // `count` must be at least 2. Three keys give the parts 0 to 0.5 and 0.5 to 1, and the point
    // at 0.5 then appears twice, once in each part.
    const auto spans = static_cast<float>(count - 1);
    for (float key = 0; key < spans; ++key) {
        const std::vector<StrokePoint> part = partOf(points, key / spans, (key + 1) / spans);
        refined.insert(refined.end(), part.begin(), part.end());
    }
    return refined;
}

} // namespace

void StrokeRenderer::drawStroke(Painter& painter, std::vector<StrokePoint> worldPoints) const {
    if (worldPoints.size() < 2) return;
    const std::size_t keyCount = std::max(widthAlong.size(), colorAlong.size());
    // Two keys sit at the ends of the path, where there are points already. The refined path
    // replaces the old one before lengths are measured, since the shares below belong to its
    // points.
    if (keyCount > 2) worldPoints = withPointsAtKeys(worldPoints, keyCount);

    const float total = lengthOf(worldPoints);
    float travelled = 0;
    for (std::size_t i = 0; i < worldPoints.size(); ++i) {
        if (i > 0) travelled += distance(worldPoints[i - 1].position, worldPoints[i].position);
        const float share = total > 0 ? travelled / total : 0;
        worldPoints[i].width = width * sampleKeys(widthAlong, share, 1.f);
        worldPoints[i].color = sampleKeys(colorAlong, share, colors::white);
    }
    // The points are in world space already, so a transform left in the painter must not move them
    // again.
    painter.setTransform(Mat4(1));
    painter.stroke(worldPoints, style);
}

void LineRenderer::setPoints(const std::vector<Vec2>& flatPoints) {
    points.clear();
    for (const Vec2& point : flatPoints) addPoint(point);
}

void LineRenderer::draw(Painter& painter) {
    if (clipTo <= clipFrom) return;
    std::vector<StrokePoint> path;
    path.reserve(points.size());
    for (const Vec3& point : points) path.push_back({worldSpace ? point : object().toWorld(point)});
    drawStroke(painter, clipFrom > 0 || clipTo < 1 ? partOf(path, clipFrom, clipTo) : std::move(path));
}

LineRenderer& addLine(ObjectArg parent, const LineOptions& options) {
    auto& line = parent->addChild(options.name).add<LineRenderer>();
    line.setPoints(options.points);
    line.width = options.width;
    line.color = options.color;
    line.order = options.order;
    line.style = options.style;
    line.worldSpace = options.worldSpace;
    return line;
}

void TrailRenderer::lateUpdate() {
    const double now = clock::now();
    while (!marks_.empty() && now - marks_.front().time > lifetime) marks_.pop_front();

    // The exchange comes first so that `emitting` is remembered even when there are no marks. A
    // trail that was just switched on, or whose marks have all expired, begins a new line at once,
    // whatever the spacing.
    const bool continues = std::exchange(wasEmitting_, emitting) && !marks_.empty();
    const Vec3 here = physics::drawnPosition(object());
    if (emitting && (!continues || distance(marks_.back().position, here) >= minSpacing)) {
        marks_.push_back({here, now, !continues});
    }
}

void TrailRenderer::draw(Painter& painter) {
    std::vector<StrokePoint> line;
    const Vec3 here = object().position();
    // Marks are spaced out, so the object is usually ahead of the newest one. This extra point
    // closes the distance without being stored.
    if (wasEmitting_ && !marks_.empty() && marks_.back().position != here) line.push_back({here});
    for (const auto& mark : std::views::reverse(marks_)) {
        line.push_back({mark.position});
        // Going backwards, the mark that begins a line is its last point. The exchange hands the
        // finished line over and leaves an empty one for the older marks.
        if (mark.beginsLine) drawStroke(painter, std::exchange(line, {}));
    }
    // Once the mark that began the oldest line has expired, nothing in the loop finishes that
    // line, so its remainder is drawn here. If nothing remains, `drawStroke` returns at once.
    drawStroke(painter, std::move(line));
}

void TrailRenderer::onDisable() {
    StrokeRenderer::onDisable();
    // With no marks left, the next one begins a new line instead of reaching back to where the
    // object was disabled.
    clear();
}

TrailRenderer& addTrail(ObjectArg parent, const TrailOptions& options) {
    auto& trail = parent->addChild(options.name).add<TrailRenderer>();
    trail.width = options.width;
    trail.color = options.color;
    trail.lifetime = options.lifetime;
    trail.order = options.order;
    // The first key applies at the object and the second at the oldest point, because `draw` lists
    // the points in that order.
    trail.widthAlong = {1, 0};
    trail.colorAlong = {colors::white, colors::white.withAlpha(0)};
    return trail;
}

} // namespace fb
