/*
 * Keeps a live joint registered with the physics space, and takes it out and puts it back when its
 * body or anchor changes.
 */
#include "engine/physics3d/joint.hpp"

#include "engine/physics3d/detail/space.hpp"

namespace fb {

void Joint3D::setConnectedBody(Ref<Body3D> body) {
    connected_ = body;
    toWorld_ = !body;
    rejoin();
}

void Joint3D::setAnchor(Vec3 anchor) {
    anchor_ = anchor;
    rejoin();
}

void Joint3D::rejoin() {
    // A joint that is not live waits for onEnable to add it.
    if (!isLive()) return;
    physics3d::space().remove(*this);
    physics3d::space().add(*this);
}

void Joint3D::onEnable() {
    physics3d::space().add(*this);
}

void Joint3D::onDisable() {
    physics3d::space().remove(*this);
}

} // namespace fb
