#pragma once

#include "engine/input/handlers.hpp"

namespace fb {

/// An interface element that the player works: it can be pressed and selected.
///
/// A control that is not interactable still takes the finger, and does nothing with it. One that is disabled leaves
/// the finger to the other handlers on its object, or to those above.
class Control : public Component, public PressHandler, public HoverHandler {
public:
    RectTransform& rect() const { return object().rect(); }

    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable);
    /// Whether it is live and interactable, and no group above it forbids its use.
    bool usable() const;
    /// Whether a finger that landed on it is still down and over it.
    bool pressed() const { return pressed_; }

    Event<bool> pressedChanged;
    Event<bool> interactableChanged;

protected:
    void onDisable() override;
    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;

private:
    void onPointerEnter(const PointerEvent& event) override;
    void onPointerExit(const PointerEvent& event) override;
    void letGo();
    void setPressed(bool pressed);

    static constexpr int noFinger = -1'000'000;

    int finger_ = noFinger;
    bool interactable_ = true;
    bool pressed_ = false;
};

namespace ui {
/// The control that was last pressed. A press anywhere else clears it, before that frame's steps.
Object* selected();
void select(ObjectArg object);
} // namespace ui

} // namespace fb
