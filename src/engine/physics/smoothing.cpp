/*
 * Shows stepped objects part of the way through their last step. The step calls `beginStep`, then
 * `noteStepped` for what it moved, which fills one list for the run. A `DrawnPoses` later reads
 * that list, shifts the objects and puts them back when it is destroyed.
 */
#include "engine/physics/smoothing.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/per_run.hpp"

namespace fb::physics {
namespace {

struct Movement {
    Ref<Object> object;
    // Only compared, never followed, so it may outlast the parent it points to.
    const Object* parent;
    LocalPose from;
    LocalPose to;
};

PerRun<std::vector<Movement>> movements;

Vec3 turnPartly(Vec3 from, Vec3 to, float fraction) {
    if (Vec2{from} == Vec2{to}) return {to.x, to.y, from.z + deltaAngle(from.z, to.z) * fraction};
    return toEuler(slerp(fromEuler(from), fromEuler(to), fraction));
}

} // namespace

Vec3 drawnPosition(const Object& object) {
    const DrawnPoses drawn(&object);
    return object.position();
}

void beginStep() {
    movements->clear();
}

void noteStepped(Object& object, const LocalPose& before) {
    movements->push_back({object, object.parent(), before, LocalPose::of(object)});
}

DrawnPoses::DrawnPoses(const Object* only) {
    const float fraction = clock::stepFraction();
    for (const auto& [object, parent, from, to] : *movements) {
        if (!object || object->parent() != parent || (only && !only->isWithin(*object))) continue;
        truePoses_.emplace_back(object, LocalPose::of(*object));
        // A position that differs from `to` was set after the step, so it stays. Otherwise, going
        // from x 2 to x 4 at fraction 0.25 draws the object at 2.5.
        if (object->localPosition() == to.position) {
            object->setLocalPosition(lerp(from.position, to.position, fraction));
        }
        if (object->localEuler() == to.euler && from.euler != to.euler) {
            object->setLocalEuler(turnPartly(from.euler, to.euler, fraction));
        }
    }
}

// Overwrites whatever local pose was set on these objects in the meantime.
DrawnPoses::~DrawnPoses() {
    for (const auto& [object, pose] : truePoses_) {
        if (object) object->setLocalPosition(pose.position).setLocalEuler(pose.euler);
    }
}

} // namespace fb::physics
