/*
 * Gives 2D physics tests a floor, balls and named objects in the current scene, and lets them
 * advance time.
 */
#pragma once

#include "engine/physics/contact_log.hpp"
#include "engine/physics2d/physics2d.hpp"

namespace fb {

using testing::ElementsAre;
using testing::IsEmpty;

class Physics2D : public EngineTest {
protected:
    using Log = ContactLog<Collider2D, Vec2>;

    // Advances count frames of 0.02 seconds, so steps(50) plays one second and zero plays none.
    void steps(int count = 1) {
        for (int i = 0; i < count; ++i) application().frame(0.02);
    }

    static Object& make(std::string name, Vec2 at = {0, 0}) { return scene().addChild(std::move(name), at); }

    /// Its top is at y = 0.
    static Object& addFloor() { return addBoxCollider(make("Floor", {0, -0.5f}), {40, 1}).object(); }

    static Body2D& addBall(Vec2 at, const BodyOptions2D& options = {}) {
        return addBody2D(addCircleCollider(make("Ball", at), 0.5f).object(), options);
    }

    // Spaces the points 360 / count degrees apart without repeating the first, so 40 points lie 9
    // degrees apart.
    static std::vector<Vec2> circlePoints(int count, float radius) {
        std::vector<Vec2> points;
        points.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) points.push_back(direction(360.f * i / count) * radius);
        return points;
    }
};

} // namespace fb
