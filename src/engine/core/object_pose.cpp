/*
 * Stores the local pose as set and derives the world pose from it on demand. Setters change local
 * values and call markMoved(), which flags the object and everything below it; the next read of
 * the world matrix or rotation runs refreshPose(), which brings the ancestors up to date first.
 * Setters in world terms convert through the parent and then use the local ones.
 */
#include "engine/core/object.hpp"

#include <glm/gtc/quaternion.hpp>

namespace fb {

Object& Object::setLocalPosition(Vec3 position) {
    if (std::exchange(localPosition_, position) != position) markMoved();
    return *this;
}

Object& Object::setPosition(Vec3 position) {
    return setLocalPosition(parent_ ? parent_->toLocal(position) : position);
}

Object& Object::setScale(Vec3 scale) {
    if (std::exchange(scale_, scale) != scale) markMoved();
    return *this;
}

Vec3 Object::worldScale() const {
    return parent_ ? parent_->worldScale() * scale_ : scale_;
}

Object& Object::setLocalEuler(Vec3 angles) {
    if (std::exchange(localEuler_, angles) == angles) return *this;
    localRotation_ = fromEuler(angles);
    markMoved();
    return *this;
}

Object& Object::setLocalRotation(Quat rotation) {
    if (rotation == localRotation_) return *this;
    localRotation_ = glm::normalize(rotation);
    localEuler_ = toEuler(localRotation_);
    markMoved();
    return *this;
}

Quat Object::rotation() const {
    if (moved_) refreshPose();
    return worldRotation_;
}

Object& Object::setRotation(Quat rotation) {
    // World rotation is the parent's times the local one, and the conjugate of a unit quaternion
    // undoes the parent's.
    return setLocalRotation(isUnturnedAbove() ? rotation : glm::conjugate(parent_->rotation()) * rotation);
}

float Object::angle() const {
    return isUnturnedAbove() ? repeat(localEuler_.z, 360) : toEuler(rotation()).z;
}

Object& Object::setAngle(float angle) {
    if (isUnturnedAbove()) return setLocalAngle(angle);
    const Vec3 angles = toEuler(rotation());
    return setRotation(fromEuler({angles.x, angles.y, angle}));
}

bool Object::isUnturnedAbove() const {
    return !parent_ || parent_->rotation() == noRotation;
}

Vec3 Object::toLocal(Vec3 point) const {
    // Undoes each level from the root down: for an unturned object at 10 with scale 2, the
    // coordinate 14 becomes (14 - 10) / 2 = 2.
    const Vec3 inParent = parent_ ? parent_->toLocal(point) : point;
    Vec3 local = glm::conjugate(localRotation_) * (inParent - localPosition_);
    for (int axis = 0; axis < 3; ++axis) local[axis] = scale_[axis] == 0 ? 0 : local[axis] / scale_[axis];
    return local;
}

void Object::markMoved() {
    // Whatever lies below a moved object is already marked.
    if (std::exchange(moved_, true)) return;
    for (Object* child : children_) child->markMoved();
}

void Object::refreshPose() const {
    Mat4 local = glm::mat4_cast(localRotation_);
    for (int axis = 0; axis < 3; ++axis) local[axis] *= scale_[axis];
    local[3] = Vec4{localPosition_, 1};
    worldMatrix_ = parent_ ? parent_->worldMatrix() * local : local;
    // The parent's field is read without a check because worldMatrix() above has just refreshed
    // it.
    worldRotation_ = parent_ ? parent_->worldRotation_ * localRotation_ : localRotation_;
    moved_ = false;
    // Several moves between two reads count once.
    ++poseVersion_;
}

} // namespace fb
