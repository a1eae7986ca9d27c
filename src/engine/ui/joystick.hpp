#pragma once

#include "engine/input/handlers.hpp"

namespace fb {

struct JoystickOptions {
    /// How far the finger goes for a full push.
    float radius = 128;
    /// The share of the radius within which the stick reads 0.
    float deadZone = 0;
    /// A snapping axis reads -1, 0 or 1, by eight directions.
    bool snapX = false;
    bool snapY = false;
    /// A child that shows where the finger landed, and its own child that follows the finger. Both are optional.
    Ref<Object> base;
    Ref<Object> knob;
};

/// A stick that appears wherever a finger lands in the object's rectangle. The finger can still be polled.
class Joystick : public Component, public PressHandler, public DragHandler {
public:
    explicit Joystick(const JoystickOptions& options = {});

    float horizontal() const;
    float vertical() const;
    Vec2 direction() const { return {horizontal(), vertical()}; }

private:
    void onDisable() override { centre(); }
    void onPointerDown(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent&) override { centre(); }
    float dragThreshold() const override { return 0; }
    void centre();
    void push(Vec2 amount);

    JoystickOptions options_;
    Vec2 origin_{0};
    Vec2 push_{0};
};

} // namespace fb
