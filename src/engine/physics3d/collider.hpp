#pragma once

#include "engine/physics/collider.hpp"
#include "engine/physics/contacts.hpp"

namespace fb {

class Body3D;
class Collider3D;

namespace physics3d {
struct Solid;
}

using Collision3D = physics::Collision<Collider3D, Vec3>;
using ContactListener3D = physics::ContactListener<Collider3D, Vec3>;

struct ColliderOptions3D {
    Vec3 offset{0};
    bool trigger = false;
    PhysicsMaterial material;
};

/// A shape in its object's own space, which follows the object's pose and scale. It belongs to the nearest body on or
/// above its object; without one it is an immovable obstacle wherever its object is put.
///
/// A trigger reports against every other collider. Two solid colliders meet if either has a body that is not
/// kinematic. The colliders of one body never meet.
class Collider3D : public Collider {
public:
    Vec3 offset() const { return offset_; }
    void setOffset(Vec3 offset) { change(offset_, offset); }
    Body3D* body() const;

    /// In world space. The point itself when it lies inside.
    Vec3 closestPoint(Vec3 point) const;
    /// The shape as it stands in the world now.
    physics3d::Solid solid() const;

protected:
    explicit Collider3D(const ColliderOptions3D& options)
        : Collider(options.trigger, options.material), offset_(options.offset) {}

    void invalidate() override;

private:
    /// The shape at a scale that is not negative, about the origin.
    virtual physics3d::Solid scaled(Vec3 scale) const = 0;
    virtual Vec3 localCentre() const { return offset_; }

    void onEnable() override;
    void onDisable() override;
    void onReparented() override;

    Vec3 offset_;
};

/// Stays round under any scale, of which the largest axis counts.
class SphereCollider : public Collider3D {
public:
    explicit SphereCollider(float radius = 0.5f, const ColliderOptions3D& options = {})
        : Collider3D(options), radius_(radius) {}

    float radius() const { return radius_; }
    void setRadius(float radius) { change(radius_, radius); }

private:
    physics3d::Solid scaled(Vec3 scale) const override;

    float radius_;
};

class BoxCollider3D : public Collider3D {
public:
    explicit BoxCollider3D(Vec3 size = Vec3{1}, const ColliderOptions3D& options = {})
        : Collider3D(options), size_(size) {}

    Vec3 size() const;
    void setSize(Vec3 size) { change(size_, size); }
    /// Takes its width, height and centre from its object's interface rectangle from now on.
    BoxCollider3D& followRect();

private:
    physics3d::Solid scaled(Vec3 scale) const override;
    Vec3 localCentre() const override;

    Vec3 size_;
    bool followsRect_ = false;
};

/// Stands along its object's y axis. The height includes both caps.
class CapsuleCollider3D : public Collider3D {
public:
    CapsuleCollider3D(float radius, float height, const ColliderOptions3D& options = {})
        : Collider3D(options), radius_(radius), height_(height) {}

private:
    physics3d::Solid scaled(Vec3 scale) const override;

    float radius_;
    float height_;
};

SphereCollider& addSphereCollider(Object& object, float radius, const ColliderOptions3D& options = {});
BoxCollider3D& addBoxCollider3D(Object& object, Vec3 size, const ColliderOptions3D& options = {});
CapsuleCollider3D& addCapsuleCollider3D(Object& object, float radius, float height,
                                        const ColliderOptions3D& options = {});

} // namespace fb
