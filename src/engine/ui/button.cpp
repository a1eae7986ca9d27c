/*
 * Keeps a toggle's state and its mark in step, and announces only the changes that go through
 * `setOn`.
 */
#include "engine/ui/button.hpp"

namespace fb {

Toggle::Toggle(bool on, ObjectArg mark) : mark_(mark.get()) {
    setOnQuietly(on);
}

void Toggle::setOn(bool on) {
    if (on == on_) return;
    setOnQuietly(on);
    changed(on);
}

void Toggle::setOnQuietly(bool on) {
    on_ = on;
    if (mark_) mark_->setActive(on);
}

void Toggle::onPointerClick(const PointerEvent&) {
    if (usable()) setOn(!on_);
}

} // namespace fb
