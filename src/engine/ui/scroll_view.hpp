#pragma once

#include "engine/input/handlers.hpp"

namespace fb {

struct ScrollOptions {
    bool horizontal = false;
    bool vertical = true;
    /// Whether the content can be pulled past its ends, and springs back.
    bool elastic = true;
    bool inertia = true;
    /// How far one notch of the wheel scrolls.
    float wheelStep = 160;
};

/// Lets a finger or the wheel move a child, the content, behind the object's rectangle. The content's anchored
/// position is the scroll position, and may be set or tweened; while the view is disabled nothing holds it in bounds.
class ScrollView : public Component, public DragHandler, public WheelHandler {
public:
    explicit ScrollView(ObjectArg content, const ScrollOptions& options = {});

    Object& content() const { return *content_; }
    /// From (0, 0) with the content's bottom left corner in view, to (1, 1) with its top right.
    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 position);
    /// Scrolls at once, to bring something in the content as near to the middle as it can get.
    void centreOn(ObjectArg target);

    Vec2 velocity() const { return velocity_; }
    void stopMovement();
    bool dragging() const { return dragging_; }

    /// Raised in each frame in which the content has moved.
    Event<> scrolled;

private:
    void lateUpdate() override;
    void onDisable() override;
    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override;
    float dragThreshold() const override;
    void onWheel(float notches) override;

    Vec2 position() const;
    void moveTo(Vec2 position);
    /// The anchored positions at which the content leaves no gap.
    Rect range() const;
    void glide(float delta);

    Ref<Object> content_;
    ScrollOptions options_;
    Vec2 velocity_{0};
    Vec2 wheelTravel_{0};
    Vec2 lastPosition_{0};
    /// Where the content would be if the finger were at the view's origin.
    Vec2 grip_{0};
    int finger_ = 0;
    bool dragging_ = false;
};

} // namespace fb
