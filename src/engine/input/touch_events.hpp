#pragma once

#include "engine/input/handlers.hpp"

namespace fb {

/// The pointer on an interface element as events, for a builder to wire without a class of its own:
///
///     pad.add<PointerEvents>().down.subscribe(game, &Game::charge);
///
/// A kind of event that has no listener passes on to the objects above.
class PointerEvents : public Component,
                      public PressHandler,
                      public ClickHandler,
                      public DragHandler,
                      public HoverHandler {
public:
    Event<const PointerEvent&> down, up, clicked, dragBegan, dragged, dragEnded, entered, exited;

private:
    void onPointerDown(const PointerEvent& event) override { down(event); }
    void onPointerUp(const PointerEvent& event) override { up(event); }
    void onPointerClick(const PointerEvent& event) override { clicked(event); }
    void onBeginDrag(const PointerEvent& event) override { dragBegan(event); }
    void onDrag(const PointerEvent& event) override { dragged(event); }
    void onEndDrag(const PointerEvent& event) override { dragEnded(event); }
    void onPointerEnter(const PointerEvent& event) override { entered(event); }
    void onPointerExit(const PointerEvent& event) override { exited(event); }
    bool takesPresses() const override { return !down.empty() || !up.empty(); }
    bool takesClicks() const override { return !clicked.empty(); }
    bool takesDrags() const override { return !dragBegan.empty() || !dragged.empty() || !dragEnded.empty(); }
};

/// The same for the pointer on a collider.
class TouchEvents : public Component, public TouchHandler {
public:
    Event<> down, dragged, up, clicked, entered, over, exited;

private:
    void onTouchDown() override { down(); }
    void onTouchDrag() override { dragged(); }
    void onTouchUp() override { up(); }
    void onTouchClick() override { clicked(); }
    void onTouchEnter() override { entered(); }
    void onTouchOver() override { over(); }
    void onTouchExit() override { exited(); }
};

} // namespace fb
