/*
 * Follows one finger from press to release and announces when the pressed state changes. Enter,
 * exit and up events count only from the finger stored at the press, until `letGo` forgets it.
 */
#include "engine/ui/control.hpp"

#include "engine/ui/graphic.hpp"

namespace fb {
namespace {

Ref<Object> selection;

} // namespace

void Control::setInteractable(bool interactable) {
    if (std::exchange(interactable_, interactable) == interactable) return;
    if (!interactable) letGo();
    interactableChanged(interactable);
}

// Starts at the control's own object, so a group beside the control counts too. Disabled groups
// are passed over.
bool Control::usable() const {
    for (const Object* above = &object(); above; above = above->parent()) {
        const auto* group = above->get<CanvasGroup>();
        if (group && group->enabled() && !group->interactable) return false;
    }
    return interactable_ && isLive();
}

void Control::onDisable() {
    letGo();
}

void Control::onPointerDown(const PointerEvent& event) {
    if (!usable()) return;
    finger_ = event.finger;
    setPressed(true);
}

void Control::onPointerUp(const PointerEvent& event) {
    if (event.finger == finger_) letGo();
}

void Control::onPointerEnter(const PointerEvent& event) {
    if (event.finger == finger_) setPressed(true);
}

void Control::onPointerExit(const PointerEvent& event) {
    // The finger is kept, so sliding back onto the control presses it again without a new touch.
    if (event.finger == finger_) setPressed(false);
}

void Control::letGo() {
    finger_ = noFinger;
    setPressed(false);
}

void Control::setPressed(bool pressed) {
    if (std::exchange(pressed_, pressed) != pressed) pressedChanged(pressed);
}

Object* ui::selected() {
    return selection.get();
}

void ui::select(ObjectArg object) {
    selection = object.get();
}

} // namespace fb
