#pragma once

#include "engine/physics/collider.hpp"
#include "engine/physics/contacts.hpp"

#include <optional>
#include <utility>

namespace fb {

class Body2D;
class Collider2D;

namespace physics2d {
class Space;
struct Mapping;
struct Shape;
} // namespace physics2d

using Collision2D = physics::Collision<Collider2D, Vec2>;
using ContactListener2D = physics::ContactListener<Collider2D, Vec2>;

struct ColliderOptions2D {
    Vec2 offset{0};
    bool trigger = false;
    PhysicsMaterial material;
    /// For a collider that is dragged or reshaped quickly: it also reports what it has passed over since the last step.
    bool swept = false;
};

/// A shape in its object's own space, which follows the object's pose and scale. It belongs to the nearest body on or
/// above its object; without one it is an immovable obstacle wherever its object is put.
///
/// A trigger reports against every other collider. Two solid colliders report if either has a body that is not
/// static, and push each other if either has a dynamic one. The colliders of one body never meet.
class Collider2D : public Collider {
public:
    Vec2 offset() const { return options_.offset; }
    void setOffset(Vec2 offset) { change(options_.offset, offset); }
    bool isSwept() const { return options_.swept; }
    Body2D* body() const;

    // In world space, as the collider stands now, whether it is switched on or not.
    Rect bounds() const;
    bool contains(Vec2 point) const;
    /// The point itself when it lies inside.
    Vec2 closestPoint(Vec2 point) const;

protected:
    explicit Collider2D(const ColliderOptions2D& options)
        : Collider(options.trigger, options.material), options_(options) {}

    void invalidate() override;

private:
    friend class physics2d::Space;

    /// Adds the collider's pieces, of which `mapping` already holds the offset.
    virtual void build(physics2d::Shape& shape, const physics2d::Mapping& mapping) const = 0;
    physics2d::Shape worldShape() const;

    void onEnable() override;
    void onDisable() override;
    void onReparented() override;

    ColliderOptions2D options_;
};

/// Stays round under any scale, of which the larger axis counts.
class CircleCollider : public Collider2D {
public:
    explicit CircleCollider(float radius = 0.5f, const ColliderOptions2D& options = {})
        : Collider2D(options), radius_(radius) {}

    float radius() const { return radius_; }
    void setRadius(float radius) { change(radius_, radius); }

private:
    void build(physics2d::Shape& shape, const physics2d::Mapping& mapping) const override;

    float radius_;
};

/// Without a size of its own, it follows its object's interface rectangle.
class BoxCollider : public Collider2D {
public:
    explicit BoxCollider(std::optional<Vec2> size = Vec2{1}, const ColliderOptions2D& options = {})
        : Collider2D(options), size_(std::move(size)) {}

    Vec2 size() const { return area().size(); }
    void setSize(Vec2 size) { change(size_, std::optional(size)); }
    /// The box in its object's space, before the offset.
    Rect area() const;

private:
    void build(physics2d::Shape& shape, const physics2d::Mapping& mapping) const override;

    std::optional<Vec2> size_;
};

/// A box whose two shorter sides are half circles.
class CapsuleCollider : public Collider2D {
public:
    explicit CapsuleCollider(Vec2 size, const ColliderOptions2D& options = {}) : Collider2D(options), size_(size) {}

    Vec2 size() const { return size_; }
    void setSize(Vec2 size) { change(size_, size); }

private:
    void build(physics2d::Shape& shape, const physics2d::Mapping& mapping) const override;

    Vec2 size_;
};

/// The area within closed paths of any winding and any number of points, concave or not. A path inside another is a
/// hole.
class PolygonCollider : public Collider2D {
public:
    using Path = std::vector<Vec2>;

    explicit PolygonCollider(std::vector<Path> paths = {}, const ColliderOptions2D& options = {});

    const std::vector<Path>& paths() const { return paths_; }
    void setPaths(std::vector<Path> paths);

private:
    void build(physics2d::Shape& shape, const physics2d::Mapping& mapping) const override;

    std::vector<Path> paths_;
    std::vector<Path> convexParts_;
};

/// An open line through some points, with round ends. Its radius is in world units whatever the scale, and may be 0.
class PolylineCollider : public Collider2D {
public:
    explicit PolylineCollider(std::vector<Vec2> points = {}, float radius = 0, const ColliderOptions2D& options = {})
        : Collider2D(options), points_(std::move(points)), radius_(radius) {}

    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(const std::vector<Vec2>& points) { change(points_, points); }
    float radius() const { return radius_; }
    void setRadius(float radius) { change(radius_, radius); }

private:
    void build(physics2d::Shape& shape, const physics2d::Mapping& mapping) const override;

    std::vector<Vec2> points_;
    float radius_;
};

CircleCollider& addCircleCollider(Object& object, float radius, const ColliderOptions2D& options = {});
BoxCollider& addBoxCollider(Object& object, Vec2 size, const ColliderOptions2D& options = {});
/// A box that follows the object's interface rectangle.
BoxCollider& addRectCollider(Object& object, const ColliderOptions2D& options = {});
CapsuleCollider& addCapsuleCollider(Object& object, Vec2 size, const ColliderOptions2D& options = {});
PolygonCollider& addPolygonCollider(Object& object, std::vector<Vec2> outline, const ColliderOptions2D& options = {});
PolylineCollider& addPolylineCollider(Object& object, std::vector<Vec2> points, float radius = 0,
                                      const ColliderOptions2D& options = {});

} // namespace fb
