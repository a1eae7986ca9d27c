/*
 * Records contact callbacks so that a test can compare them as plain text. An enter or exit adds a
 * line with the other object's name, a stay is only counted, and the enter of a collision also
 * keeps its point, normal and speed. Tests read the fields directly or empty the lines with take
 * between two checks.
 */
#pragma once

#include "engine/engine_test.hpp"
#include "engine/physics/contacts.hpp"

namespace fb {

/// Writes down the contacts that its object hears of, as "enter Floor" or "trigger exit Zone".
template <class Collider, class Vector>
class ContactLog : public Component, public physics::ContactListener<Collider, Vector> {
public:
    using Collision = physics::Collision<Collider, Vector>;

    std::vector<std::string> lines;
    int stays = 0;
    // These three describe the latest collision enter; triggers leave them as they were.
    Vector point{0};
    Vector normal{0};
    float speed = 0;
    // Runs inside the callback, after the line is written, so a test can change the world in the
    // middle of a contact. The empty default lets it be called without a check.
    Action whenEntered = [] {};

    std::vector<std::string> take() { return std::exchange(lines, {}); }

    void onCollisionEnter(const Collision& collision) override {
        lines.push_back("enter " + collision.object().name());
        point = collision.point;
        normal = collision.normal;
        speed = collision.speed();
        whenEntered();
    }
    void onCollisionStay(const Collision&) override { ++stays; }
    void onCollisionExit(const Collision& collision) override { lines.push_back("exit " + collision.object().name()); }
    void onTriggerEnter(Collider& other) override {
        lines.push_back("trigger enter " + other.object().name());
        whenEntered();
    }
    void onTriggerStay(Collider&) override { ++stays; }
    void onTriggerExit(Collider& other) override { lines.push_back("trigger exit " + other.object().name()); }
};

MATCHER_P2(IsNear, expected, tolerance, "") {
    // Writes out the actual components, so that a failed match shows how far off it was.
    for (int axis = 0; axis < expected.length(); ++axis) *result_listener << (axis ? ", " : "which is ") << arg[axis];
    // The value is first converted to the type of the expected one, so the two may differ in
    // vector type.
    return distance(decltype(expected){arg}, expected) <= tolerance;
}

} // namespace fb
