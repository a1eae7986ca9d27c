/*
 * Turns each kind of 2D collider into world-space pieces and answers geometric questions from
 * them. `worldShape` maps the object's pose and the offset, then has the subclass add its pieces
 * through `build`. The space is told when a collider is enabled, disabled, moved to another parent
 * or changed.
 */
#include "engine/physics2d/collider.hpp"

#include "engine/physics/stepping.hpp"
#include "engine/physics2d/decompose.hpp"
#include "engine/physics2d/detail/space.hpp"

namespace fb {

using namespace physics2d;

Body2D* Collider2D::body() const {
    return physics::bodyAbove<Body2D>(object());
}

Shape Collider2D::worldShape() const {
    // Built anew on every call and not kept, so the answers follow the current pose even while the
    // collider is off.
    Shape shape;
    build(shape, mappingInto({}, object(), offset()));
    return shape;
}

Rect Collider2D::bounds() const {
    const Shape shape = worldShape();
    // Without pieces, the result is an empty rectangle at the offset point.
    return shape.pieces.empty() ? Rect::around(object().toWorld(offset()), {0, 0}) : boundsOf(shape.pieces);
}

bool Collider2D::contains(Vec2 point) const {
    const auto holdsPoint = [&](const Piece& piece) { return gapBetween(pointPiece(point), piece).distance == 0; };
    return isWithinWorld(point) && std::ranges::any_of(worldShape().pieces, holdsPoint);
}

Vec2 Collider2D::closestPoint(Vec2 point) const {
    // The offset point is the answer if there are no pieces or the given point is outside the
    // world. Infinite distance lets the first finite gap replace it.
    Gap nearest{.distance = physics::unlimited, .to = object().toWorld(offset())};
    if (!isWithinWorld(point)) return nearest.to;
    for (const Piece& piece : worldShape().pieces) {
        const Gap gap = gapBetween(pointPiece(point), piece);
        if (gap.distance < nearest.distance) nearest = gap;
    }
    return nearest.distance == 0 ? point : nearest.to;
}

void Collider2D::invalidate() {
    space().invalidate(*this);
}

void Collider2D::onEnable() {
    space().add(*this);
}

void Collider2D::onDisable() {
    space().remove(*this);
}

void Collider2D::onReparented() {
    // The owning body is looked up through the parents, so a new parent can mean a different body.
    space().reviewColliders();
}

void CircleCollider::build(Shape& shape, const Mapping& mapping) const {
    shape.addDisc(mapping.origin, radius_ * mapping.largestScale());
}

Rect BoxCollider::area() const {
    return size_ ? Rect::around({0, 0}, *size_) : object().rect().local();
}

void BoxCollider::build(Shape& shape, const Mapping& mapping) const {
    shape.addConvex(cornersOf(area()), mapping);
}

void CapsuleCollider::build(Shape& shape, const Mapping& mapping) const {
    // The long axis is chosen from the unscaled size. A size of (1, 3) at scale 1 gives radius 0.5
    // and ends 1 above and below the middle, so the caps reach 1.5.
    const bool upright = size_.y >= size_.x;
    const Vec2 along = upright ? mapping.yAxis * size_.y : mapping.xAxis * size_.x;
    const float radius = length(upright ? mapping.xAxis * size_.x : mapping.yAxis * size_.y) / 2;
    // Scaling can make the width exceed the length. The half length then stops at 0 and both ends
    // fall together, leaving a circle as wide as the capsule.
    const Vec2 toEnd = normalized(along) * std::max(length(along) / 2 - radius, 0.f);
    // A capsule with no width adds nothing, which leaves the shape empty.
    if (radius > 0) shape.addStroke(std::array{mapping.origin - toEnd, mapping.origin + toEnd}, radius);
}

// Relies on `paths_` being declared before `convexParts_`: the split reads the member, which must
// already hold the moved paths.
PolygonCollider::PolygonCollider(std::vector<Path> paths, const ColliderOptions2D& options)
    : Collider2D(options), paths_(std::move(paths)), convexParts_(convexParts(paths_, Piece::maxCorners)) {}

void PolygonCollider::setPaths(std::vector<Path> paths) {
    paths_ = std::move(paths);
    // Compares the parts, not the paths, so new paths that split the same way do not invalidate
    // the collider. Splitting here also spares `build` from repeating it at every pose.
    change(convexParts_, convexParts(paths_, Piece::maxCorners));
}

void PolygonCollider::build(Shape& shape, const Mapping& mapping) const {
    for (const Path& part : convexParts_) shape.addConvex(part, mapping);
}

void PolylineCollider::build(Shape& shape, const Mapping& mapping) const {
    std::vector<Vec2> mapped = points_;
    // Only the points are mapped, since the radius is already in world units.
    for (Vec2& point : mapped) point = mapping(point);
    shape.addStroke(mapped, radius_);
}

CircleCollider& addCircleCollider(Object& object, float radius, const ColliderOptions2D& options) {
    return object.add<CircleCollider>(radius, options);
}

BoxCollider& addBoxCollider(Object& object, Vec2 size, const ColliderOptions2D& options) {
    return object.add<BoxCollider>(size, options);
}

BoxCollider& addRectCollider(Object& object, const ColliderOptions2D& options) {
    // No size makes `area` read the object's rectangle each time.
    return object.add<BoxCollider>(std::nullopt, options);
}

CapsuleCollider& addCapsuleCollider(Object& object, Vec2 size, const ColliderOptions2D& options) {
    return object.add<CapsuleCollider>(size, options);
}

PolygonCollider& addPolygonCollider(Object& object, std::vector<Vec2> outline, const ColliderOptions2D& options) {
    // The outline becomes the only path, so holes have to come through `setPaths`.
    return object.add<PolygonCollider>(std::vector<PolygonCollider::Path>{std::move(outline)}, options);
}

PolylineCollider& addPolylineCollider(Object& object, std::vector<Vec2> points, float radius,
                                      const ColliderOptions2D& options) {
    return object.add<PolylineCollider>(std::move(points), radius, options);
}

} // namespace fb
