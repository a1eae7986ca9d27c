/*
 * Draws vector shapes and run-time meshes, and provides helpers that attach a shape to a new child
 * object. The circle and polygon helpers both build on the rectangle one and then change what sets
 * them apart. An outline with points takes precedence over the size, in drawing and in the bounds
 * alike.
 */
#include "engine/render/shape_renderer.hpp"

#include "engine/render/painter.hpp"
#include "engine/render/triangulate.hpp"

namespace fb {
namespace {

template <class Points, class Project = std::identity>
Rect enclose(const Points& points, Project project = {}) {
    if (points.empty()) return {};
    // `std::invoke` lets the projection be a pointer to a member as well as a function, which the
    // mesh's bounds rely on.
    const Vec2 first = std::invoke(project, points.front());
    Rect area{first, first};
    for (const auto& item : points) {
        const Vec2 point = std::invoke(project, item);
        area = {glm::min(area.min, point), glm::max(area.max, point)};
    }
    return area;
}

} // namespace

void ShapeRenderer::setRadius(float radius) {
    size = Vec2(2 * radius);
    cornerRadius = radius;
}

void ShapeRenderer::draw(Painter& painter) {
    // The alpha goes into the tint and is taken out of the style's colour, so it fades both ends
    // of a gradient once: at 0.5, a bottom colour with alpha 0.8 shows at 0.4.
    painter.setTint(colors::white.withAlpha(color.a));
    const ShapeStyle style{.color = color.withAlpha(1), .bottomColor = bottomColor, .border = border, .blur = blur};
    if (outline.empty()) {
        painter.roundedRect(Rect::around({0, 0}, size), cornerRadius, style);
    } else {
        painter.polygon(outline, style);
    }
}

std::optional<Rect> ShapeRenderer::localBounds() const {
    return outline.empty() ? Rect::around({0, 0}, size).grown(blur / 2) : enclose(outline).grown(border / 2);
}

ShapeRenderer& addRectangle(ObjectArg parent, Vec2 size, const ShapeOptions& options) {
    Object& object = parent->addChild(options.name, Vec3(options.at, options.z)).setLocalAngle(options.angle);
    auto& shape = object.add<ShapeRenderer>();
    shape.size = size;
    shape.cornerRadius = options.cornerRadius;
    shape.color = options.color;
    shape.bottomColor = options.bottomColor;
    shape.order = options.order;
    shape.border = options.border;
    shape.blur = options.blur;
    return shape;
}

ShapeRenderer& addCircle(ObjectArg parent, float radius, const ShapeOptions& options) {
    ShapeRenderer& shape = addRectangle(parent, {0, 0}, options);
    // Has to come after `addRectangle`, which sets the corner radius from the options. A radius of
    // 3 gives a size of 6 by 6.
    shape.setRadius(radius);
    return shape;
}

ShapeRenderer& addPolygon(ObjectArg parent, std::vector<Vec2> outline, const ShapeOptions& options) {
    ShapeRenderer& shape = addRectangle(parent, {0, 0}, options);
    shape.outline = std::move(outline);
    return shape;
}

void FlatMeshRenderer::setOutline(const std::vector<Vec2>& outline, const Rect& pictureArea) {
    vertices.clear();
    // Vertices keep the outline's order, so the indices from `triangulate` fit them. With a
    // picture area from -1 to 3, a point at 0 samples the picture at 0.25. The area's sides must
    // not be 0.
    for (const Vec2& point : outline)
        vertices.push_back({Vec3(point, 0), (point - pictureArea.min) / pictureArea.size()});
    triangles = render::triangulate(outline);
}

void FlatMeshRenderer::draw(Painter& painter) {
    // The eraser spans the mesh's own bounds, not the picture area given to `setOutline`. The pop
    // below must match this push, or the mask would stay on for later drawing.
    if (eraser) painter.pushEraser(*eraser, localBounds().value_or(Rect{}));
    painter.smoothTriangles(sprite, vertices, triangles);
    if (eraser) painter.popMask();
}

std::optional<Rect> FlatMeshRenderer::localBounds() const {
    return enclose(vertices, &PaintVertex::position);
}

} // namespace fb
