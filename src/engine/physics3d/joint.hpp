#pragma once

#include "engine/physics3d/body.hpp"

#include <optional>
#include <utility>

namespace fb {

namespace physics3d {
class Space;
}

/// Ties the body on its own object to another body or, if it has none, to the world. It takes hold as the two
/// stand when it is enabled, and holds nothing while either body is hidden or gone.
class Joint3D : public Component {
public:
    Body3D* connectedBody() const { return connected_.get(); }
    /// Takes hold of the body at once, as the two stand now.
    void setConnectedBody(Ref<Body3D> body);
    /// A point in the space of the joint's own object.
    void setAnchor(Vec3 anchor);

protected:
    Joint3D(Ref<Body3D> connected, Vec3 anchor, std::optional<Vec3> connectedAnchor)
        : connected_(connected), toWorld_(!connected), anchor_(anchor), connectedAnchor_(std::move(connectedAnchor)) {}

private:
    friend class physics3d::Solver;
    friend class physics3d::Space;

    void onEnable() override;
    void onDisable() override;
    void rejoin();

    Ref<Body3D> connected_;
    bool toWorld_;
    Vec3 anchor_;
    std::optional<Vec3> connectedAnchor_;
};

struct HingeOptions3D {
    Ref<Body3D> connected;
    Vec3 anchor{0};
    /// In the space of the joint's own object.
    Vec3 axis{0, 0, 1};
};

/// An axle that two bodies turn about. They do not collide with each other.
class HingeJoint3D : public Joint3D {
public:
    explicit HingeJoint3D(const HingeOptions3D& options = {})
        : Joint3D(options.connected, options.anchor, std::nullopt), axis_(options.axis) {}

    Vec3 axis() const { return axis_; }

private:
    Vec3 axis_;
};

struct SpringOptions3D {
    Ref<Body3D> connected;
    Vec3 anchor{0};
    /// In the space of the connected body's object, or of the world. Left empty, it is the point under the anchor.
    std::optional<Vec3> connectedAnchor;
    float spring = 10;
    float damper = 0.2f;
    float maxDistance = 0;
};

/// Pulls two anchors together when they are more than `maxDistance` apart.
class SpringJoint3D : public Joint3D {
public:
    explicit SpringJoint3D(const SpringOptions3D& options = {})
        : Joint3D(options.connected, options.anchor, options.connectedAnchor),
          spring(options.spring),
          damper(options.damper),
          maxDistance(options.maxDistance) {}

    /// The force for each unit of stretch, and for each unit of speed.
    float spring;
    float damper;
    float maxDistance;
};

inline HingeJoint3D& addHinge3D(Object& object, const HingeOptions3D& options = {}) {
    return object.add<HingeJoint3D>(options);
}

inline SpringJoint3D& addSpring3D(Object& object, const SpringOptions3D& options = {}) {
    return object.add<SpringJoint3D>(options);
}

} // namespace fb
