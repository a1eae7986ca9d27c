#pragma once

#include "engine/ui/control.hpp"

namespace fb {

/// Makes its object's rectangle clickable. It has no look of its own.
class Button : public Control, public ClickHandler {
public:
    /// Adds a handler after those that are there, in any form that `Event::subscribe` takes:
    /// `button.onClick(game, &Game::restart).onClick(panel, &Panel::close)`.
    template <class... Args>
    Button& onClick(Args&&... args) {
        clicked.subscribe(std::forward<Args>(args)...);
        return *this;
    }
    /// Runs the handlers, whatever state the button is in.
    void click() { clicked(); }

    Event<> clicked;

private:
    void onPointerClick(const PointerEvent&) override {
        if (usable()) click();
    }
};

/// A switch that a click turns on or off.
class Toggle : public Control, public ClickHandler {
public:
    /// The mark, if there is one, shows while the toggle is on.
    explicit Toggle(bool on = false, ObjectArg mark = {});

    bool isOn() const { return on_; }
    void setOn(bool on);
    void setOnQuietly(bool on);

    Event<bool> changed;

private:
    void onPointerClick(const PointerEvent&) override;

    bool on_ = false;
    Ref<Object> mark_;
};

} // namespace fb
