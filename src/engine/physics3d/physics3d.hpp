#pragma once

/// 3D physics, which reads like its 2D sister. A ball that swings from a point above it:
///
///     addSphereCollider(ball, 0.5f, {.material = {.bounce = 1}});
///     addBody3D(ball);
///     addHinge3D(ball, {.anchor = {0, 3, 0}});
#include "engine/physics/smoothing.hpp"
#include "engine/physics3d/body.hpp"
#include "engine/physics3d/collider.hpp"
#include "engine/physics3d/joint.hpp"
#include "engine/physics3d/queries.hpp"
