#pragma once

#include "engine/physics3d/detail/space.hpp"

#include <btBulletDynamicsCommon.h>

namespace fb::physics3d {

inline btVector3 toNative(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

inline Vec3 fromNative(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

/// A body, or a solid collider without one, as Bullet sees it. An actor is never reshaped: a new one takes its place.
class Actor {
public:
    struct Part {
        Collider3D* collider;
        std::uint64_t id;
        Solid solid;
    };

    /// The parts lie in the pose. Without a dynamic body the actor is immovable.
    Actor(btDiscreteDynamicsWorld& world, const Pose& pose, std::vector<Part> parts, const Body3D* dynamicBody);
    ~Actor();
    Actor(const Actor&) = delete;
    Actor& operator=(const Actor&) = delete;

    /// Whether it is made of these parts, give or take rounding.
    bool hasParts(const std::vector<Part>& parts) const;
    /// The least width of any part.
    float thickness() const;
    bool isDynamic() const { return !native_->isStaticObject(); }
    btRigidBody& native() const { return *native_; }

    Pose pose() const;
    void teleport(const Pose& pose);

    /// Its object's pose when the two last agreed.
    Pose objectPose;

private:
    btTransform transformAt(const Pose& pose) const;

    btDiscreteDynamicsWorld& world_;
    std::vector<Part> parts_;
    Balance balance_;
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    btCompoundShape compound_;
    std::unique_ptr<btRigidBody> native_;
};

/// The collider behind one of an actor's shapes.
inline Collider3D& colliderOf(const btCollisionShape& shape) {
    return *static_cast<Collider3D*>(shape.getUserPointer());
}

} // namespace fb::physics3d
