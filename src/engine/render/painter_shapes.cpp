/*
 * Paints shapes with smooth edges: rounded rectangles, circles, polygons, flat meshes and lines. A
 * rounded rectangle is a small grid whose vertices say how far they are from the corner centres,
 * and a circle is the same with no straight part. Polygons become either a closed stroke or
 * triangles, and triangles get a thin strip around their outer sides. Sizes in pixels depend on
 * the current transform, so it must be set before a shape is painted.
 */
#include "engine/render/painter.hpp"

#include "engine/render/detail/frame.hpp"
#include "engine/render/detail/stroker.hpp"
#include "engine/render/triangulate.hpp"

#include <algorithm>

namespace fb {
namespace {

using render::Shading;
using render::Vertex;

constexpr float fringePixels = 1.4f;

/// The grid lines of a rounded rectangle along one axis: where each lies, and how many corner radii it is past the
/// straight part. A circle has no straight part and takes a single quad.
struct GridLines {
    std::array<float, 4> at;
    std::array<float, 4> past;
    std::uint32_t count;
};

// From 0 to 100 with radius 10 and margin 1, the lines lie at -1, 10, 90, 101 and are -1.1, 0, 0,
// 1.1 radii past the straight part. The slack in 2.001 keeps rounding errors from leaving a sliver
// between two corners that should meet.
GridLines gridLines(float low, float high, float radius, float margin) {
    const float outer = 1 + margin / radius;
    if (high - low <= 2.001f * radius) return {{low - margin, high + margin}, {-outer, outer}, 2};
    return {{low - margin, low + radius, high - radius, high + margin}, {-outer, 0, 0, outer}, 4};
}

// The clamp matters for grid lines in the margin, which lie outside the range from bottom to top.
Color fillAt(const ShapeStyle& style, float y, float bottom, float top) {
    if (!style.bottomColor || top <= bottom) return style.color;
    return lerp(*style.bottomColor, style.color, std::clamp((y - bottom) / (top - bottom), 0.f, 1.f));
}

struct Side {
    std::pair<std::uint32_t, std::uint32_t> ends;
    std::uint32_t opposite;
};

/// The sides that belong to one triangle only.
std::vector<Side> outerSides(std::span<const std::uint32_t> indices) {
    std::vector<Side> sides;
    for (size_t first = 0; first < indices.size(); first += 3) {
        for (size_t corner = 0; corner < 3; ++corner) {
            // The ends are put in order so that both triangles describe a common side alike,
            // whichever way they walk it.
            sides.push_back({std::minmax(indices[first + corner], indices[first + (corner + 1) % 3]),
                             indices[first + (corner + 2) % 3]});
        }
    }
    std::ranges::sort(sides, {}, &Side::ends);
    std::vector<Side> outer;
    for (size_t index = 0; index < sides.size(); ++index) {
        // Sorting has put equal sides next to each other. Triangles 0 1 2 and 0 2 3 both have side
        // 0-2, so it drops out and the four others remain. Sides are compared by index: vertices
        // doubled at one place count as separate, and the seam between them gets a fringe.
        const bool shared = (index > 0 && sides[index - 1].ends == sides[index].ends) ||
                            (index + 1 < sides.size() && sides[index + 1].ends == sides[index].ends);
        if (!shared) outer.push_back(sides[index]);
    }
    return outer;
}

/// Surrounds the triangles with a thin strip that fades out.
void addFringe(render::Geometry& geometry, Vec2 screenPixels) {
    // Pixel positions need a division by w, so a mesh that reaches behind the eye goes without a
    // fringe.
    if (std::ranges::any_of(geometry.vertices, [](const Vertex& vertex) { return vertex.position.w <= 0; })) return;
    const auto inPixels = [&](std::uint32_t index) {
        const Vec4 position = geometry.vertices[index].position;
        return Vec2(position) / position.w * screenPixels / 2.f;
    };
    for (Vertex& vertex : geometry.vertices) vertex.shape.z = 0.5f;
    // The sides are gathered before the loop adds the strip's own triangles, which therefore get
    // no fringe themselves.
    for (const Side& side : outerSides(geometry.indices)) {
        const auto [from, to] = side.ends;
        const Vec2 along = inPixels(to) - inPixels(from);
        // A side of no length has no direction to normalize.
        if (along == Vec2(0)) continue;
        Vec2 outward = glm::normalize(Vec2(along.y, -along.x));
        // The triangle's third corner lies inward, so a normal that points towards it is turned
        // round.
        if (glm::dot(outward, inPixels(side.opposite) - inPixels(from)) > 0) outward = -outward;

        for (const std::uint32_t end : {from, to}) {
            Vertex outer = geometry.vertices[end];
            // Converts pixels back to clip space. On a screen 1000 pixels wide, 1.4 pixels are
            // 0.0028 in device units; multiplying by w cancels the later division, so the strip is
            // equally wide at any depth.
            outer.position += Vec4(outward * fringePixels * 2.f / screenPixels * outer.position.w, 0, 0);
            outer.shape.x = 1;
            geometry.vertices.push_back(outer);
        }
        geometry.joinQuad(from, to, geometry.nextIndex() - 1, geometry.nextIndex() - 2);
    }
}

} // namespace

void Painter::roundedRect(const Rect& area, float radius, const ShapeStyle& style) {
    const Vec2 halfSize = (area.max - area.min) / 2.f;
    // Written as a negation so that NaN sizes are turned away along with empty and reversed areas.
    if (!(halfSize.x > 0 && halfSize.y > 0)) return;

    // Borders and blur are measured from the corners' centres, so the corners are never tighter than they are.
    const Vec2 pixel = pixelSizeAt(area.min + halfSize);
    radius = std::min({std::max(radius, style.blur / 2), halfSize.x, halfSize.y});
    // With radius 0, a border of 3 and pixels of 0.5, the corners get a radius of 3.5 where the
    // area has room for it. The hole below then starts at 1 - 3 / 3.5, about 0.14 of that radius.
    const Vec2 radii = glm::min(glm::max(Vec2(radius), pixel + style.border), halfSize);
    const float unit = std::min(radii.x, radii.y);
    // A border as wide as the corner radius leaves no room for a hole, so the shape is filled.
    const float hole = style.border > 0 && style.border < unit ? 1 - style.border / unit : render::noHole;

    // The grid reaches past the area, since the soft edge and half the blur fall outside it.
    const Vec2 margin = pixel + style.blur / 2;
    const GridLines across = gridLines(area.min.x, area.max.x, radii.x, margin.x);
    const GridLines up = gridLines(area.min.y, area.max.y, radii.y, margin.y);
    for (std::uint32_t row = 0; row < up.count; ++row) {
        const std::uint32_t color = pack(fillAt(style, up.at[row], area.min.y, area.max.y));
        for (std::uint32_t column = 0; column < across.count; ++column) {
            geometry_.vertices.push_back({.position = toClip(Vec2(across.at[column], up.at[row])),
                                          .color = color,
                                          .shape = {across.past[column], up.past[row], 1, hole},
                                          .softness = style.blur / unit});
        }
    }
    geometry_.joinGrid(across.count, up.count);
    submit(Shading::Shape);
}

void Painter::circle(Vec2 centre, float radius, const ShapeStyle& style) {
    roundedRect({centre - radius, centre + radius}, radius, style);
}

void Painter::polygon(std::span<const Vec2> outline, const ShapeStyle& style) {
    if (outline.size() < 3) return;
    const auto [lowest, highest] = std::ranges::minmax(outline, {}, [](Vec2 point) { return point.y; });
    const auto colorAt = [&, bottom = lowest.y, top = highest.y](Vec2 at) { return fillAt(style, at.y, bottom, top); };
    // The border is a line centred on the outline, so half of its width lies outside.
    if (style.border > 0) {
        std::vector<StrokePoint> points;
        for (const Vec2& point : outline) points.push_back({Vec3(point, 0), style.border, colorAt(point)});
        return stroke(points, {.loop = true});
    }
    std::vector<PaintVertex> vertices;
    for (const Vec2& point : outline) vertices.push_back({.position = Vec3(point, 0), .color = colorAt(point)});
    smoothTriangles({}, vertices, render::triangulate(outline));
}

void Painter::smoothTriangles(const Sprite& sprite, std::span<const PaintVertex> vertices,
                              std::span<const int> indices) {
    addMesh(sprite, vertices, indices);
    // Has to run before submit(), whose clipping would leave cut sides that look like outer ones.
    addFringe(geometry_, frame_.pixels);
    submit(Shading::PictureInShape, sprite);
}

void Painter::stroke(std::span<const StrokePoint> points, const StrokeStyle& style) {
    const float pixelsPerUnit =
        worldScale_ * (currentView_.worldToClip * Vec4(currentView_.up, 0)).y * frame_.pixels.y / 2;
    std::vector<render::StrokeNode> path;
    path.reserve(points.size() + 1);
    float distance = 0;
    // A loop visits its first point again at the end, with the full length as its distance. Two
    // points cannot enclose anything and stay an open line. With no points the count is 0, so the
    // modulo below never divides by zero.
    const size_t count = points.size() + (style.loop && points.size() > 2 ? 1 : 0);
    for (size_t index = 0; index < count; ++index) {
        const StrokePoint& point = points[index % points.size()];
        if (index > 0) distance += glm::distance(points[index - 1].position, point.position);
        path.push_back({.vertex = {.position = toClip(point.position), .color = pack(point.color)},
                        .radius = point.width / 2 * pixelsPerUnit,
                        .distance = distance});
    }
    render::addStroke(geometry_, path, style, frame_.pixels);
    submit(Shading::PictureInShape, style.texture);
}

} // namespace fb
