#pragma once

#include "engine/core/object.hpp"

// A component hears of the pointer by inheriting one or more of these. An interface event goes to the touched element
// or, failing that, to the nearest object above it with a live handler of that kind.
namespace fb {

/// What a finger is doing on the interface. Points are pixels of the design screen.
struct PointerEvent {
    int finger = 0;
    Vec2 position{0};
    /// The movement since the last frame.
    Vec2 delta{0};
    Vec2 pressPosition{0};
    /// The element that the finger landed on, which may lie below the handler's object.
    Ref<Object> pressed;
    /// The element that is under the finger now.
    Ref<Object> over;
    bool dragging = false;
};

class PressHandler {
public:
    virtual void onPointerDown(const PointerEvent&) {}
    /// Comes to whoever got the press, even if it has been disabled or hidden since, and before the click. It comes
    /// early when another object takes the finger for a drag.
    virtual void onPointerUp(const PointerEvent&) {}
    /// While false, presses pass this handler by.
    virtual bool takesPresses() const { return true; }

protected:
    ~PressHandler() = default;
};

class ClickHandler {
public:
    /// The finger landed and lifted on this object, and no other object dragged it in between.
    virtual void onPointerClick(const PointerEvent&) = 0;
    virtual bool takesClicks() const { return true; }

protected:
    ~ClickHandler() = default;
};

class DragHandler {
public:
    virtual void onBeginDrag(const PointerEvent&) {}
    /// In each frame in which the finger moves, starting with the frame in which the drag begins.
    virtual void onDrag(const PointerEvent&) {}
    virtual void onEndDrag(const PointerEvent&) {}
    virtual bool takesDrags() const { return true; }
    /// How many pixels the finger must travel before it drags.
    virtual float dragThreshold() const { return 10; }

protected:
    ~DragHandler() = default;
};

/// Hears when a finger that is down comes onto the object, or anything below it, and when it leaves or lifts.
class HoverHandler {
public:
    virtual void onPointerEnter(const PointerEvent&) {}
    virtual void onPointerExit(const PointerEvent&) {}

protected:
    ~HoverHandler() = default;
};

class WheelHandler {
public:
    virtual void onWheel(float notches) = 0;

protected:
    ~WheelHandler() = default;
};

/// Hears of the pointer on a 2D or 3D collider of its object, as the main camera sees it. Of the colliders that have
/// a handler, the frontmost is told, 2D before 3D. The interface does not block this, and has its own events first.
class TouchHandler {
public:
    virtual void onTouchDown() {}
    /// In every frame from the press until the release, wherever the pointer is.
    virtual void onTouchDrag() {}
    /// Comes to the object that was pressed, even if it has been hidden since.
    virtual void onTouchUp() {}
    /// After the release, if that was on the collider too.
    virtual void onTouchClick() {}
    /// A pointer is over a collider only while it is down.
    virtual void onTouchEnter() {}
    virtual void onTouchOver() {}
    virtual void onTouchExit() {}

protected:
    ~TouchHandler() = default;
};

} // namespace fb
