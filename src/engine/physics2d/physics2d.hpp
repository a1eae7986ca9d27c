#pragma once

/// 2D physics. A bouncing ball, and a zone that notices it:
///
///     addCircleCollider(ball, 0.5f, {.material = {.bounce = 0.6f}});
///     addBody2D(ball, {.mass = 2}).addImpulse({0, 8});
///     addBoxCollider(goal, {2, 1}, {.trigger = true});
///     class Goal : public Component, public ContactListener2D { void onTriggerEnter(Collider2D& other) override; };
#include "engine/physics/smoothing.hpp"
#include "engine/physics2d/body.hpp"
#include "engine/physics2d/collider.hpp"
#include "engine/physics2d/joint.hpp"
#include "engine/physics2d/queries.hpp"
