/*
 * Measures a finger's drag from where it landed, as a push at most 1 long. Every change goes
 * through `push`, which applies the dead zone and keeps the knob in step; lifting or disabling
 * centres the stick.
 */
#include "engine/ui/joystick.hpp"

#include "engine/ui/space.hpp"

namespace fb {
namespace {

float snapped(float share) {
    // The push is normalized before it comes here, so only its angle counts: at 20 degrees y is
    // 0.34, below 0.38, and reads 0.
    const float threshold = std::sin(radians(22.5f));
    return std::abs(share) < threshold ? 0 : std::copysign(1.f, share);
}

} // namespace

Joystick::Joystick(const JoystickOptions& options) : options_(options) {
    centre();
}

float Joystick::horizontal() const {
    return options_.snapX ? snapped(normalized(push_).x) : push_.x;
}

float Joystick::vertical() const {
    return options_.snapY ? snapped(normalized(push_).y) : push_.y;
}

void Joystick::onPointerDown(const PointerEvent& event) {
    origin_ = ui::screenToLocal(object(), event.position);
    if (options_.base) options_.base->setLocalPosition(origin_).setActive(true);
}

void Joystick::onDrag(const PointerEvent& event) {
    push(clampLength((ui::screenToLocal(object(), event.position) - origin_) / options_.radius, 1));
}

void Joystick::centre() {
    push({0, 0});
    if (options_.base) options_.base->setActive(false);
}

void Joystick::push(Vec2 amount) {
    push_ = length(amount) > options_.deadZone ? amount : Vec2{0};
    if (options_.knob) options_.knob->rect().setAnchoredPosition(push_ * options_.radius);
}

} // namespace fb
