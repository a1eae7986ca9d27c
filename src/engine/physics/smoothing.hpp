#pragma once

#include "engine/core/object.hpp"

namespace fb::physics {

/// Where an object will be drawn in this frame. Bodies step 50 times a second and are drawn part of the way through
/// their last step, so a string, a trail or a camera that must stick to one follows this rather than `position`.
Vec3 drawnPosition(const Object& object);

/// An object's pose within its parent, in the form that restores it exactly.
struct LocalPose {
    Vec3 position;
    Vec3 euler;

    static LocalPose of(const Object& object) { return {object.localPosition(), object.localEuler()}; }
};

/// Forgets the last step's movements; called ahead of each step.
void beginStep();
/// Records that the step has just moved an object here from `before`.
void noteStepped(Object& object, const LocalPose& before);

/// While this lives, stepped objects stand where they are to be drawn. What a game has placed since is left alone.
class DrawnPoses {
public:
    /// Given an object, it moves only what carries that one.
    explicit DrawnPoses(const Object* only = nullptr);
    ~DrawnPoses();
    DrawnPoses(const DrawnPoses&) = delete;
    DrawnPoses& operator=(const DrawnPoses&) = delete;

private:
    std::vector<std::pair<Ref<Object>, LocalPose>> truePoses_;
};

} // namespace fb::physics
