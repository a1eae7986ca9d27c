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

} // namespace fb
