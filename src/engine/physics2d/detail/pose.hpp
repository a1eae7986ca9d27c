#pragma once

#include "engine/core/object.hpp"
#include "engine/physics2d/detail/geometry.hpp"

/// Between the scene's tree, with its scales, mirrors and third dimension, and the flat rigid frames of physics.
namespace fb::physics2d {

/// The object's place, turned so that its up is the frame's. No scale or mirror of its own changes it.
Frame frameOf(const Object& object);
/// How the object's space, shifted by an offset, lies in a frame.
Mapping mappingInto(const Frame& frame, const Object& object, Vec2 offset = {0, 0});
/// Whether two mappings differ by no more than rounding does at this place in the world.
bool areAlike(const Mapping& a, const Mapping& b, Vec2 place);

// The reverse of `frameOf`. Nothing happens under a parent that is squashed flat.
void putAt(Object& object, Vec2 point);
void turnTo(Object& object, Vec2 right);

} // namespace fb::physics2d
