#pragma once

#include "engine/core/object.hpp"
#include "engine/input/handlers.hpp"
#include "engine/physics2d/physics2d.hpp"

namespace fb::ping_ball {

inline constexpr const char* boundaryLayerName = "Boundary";

/// What the two ball controllers share: being held, timing a swipe, and knocking against walls.
class ThrownBall : public Component, public TouchHandler, public ContactListener2D {
public:
    /// The ball follows the finger no lower than this, which leaves room below it to pull back.
    static constexpr float lowestHold = -8;

    Ref<Body2D> rb;
    Ref<Object> Trails;
    /// 0 tap, 1 metal, 2 plastic.
    int BallType = 0;
    LayerMask boundaryLayer{Layer(boundaryLayerName)};
    bool isDragging = false;
    Vec2 fingerDown{0};
    Vec2 fingerUp{0};
    double fingerDownTime = 0;
    double fingerUpTime = 0;
    float maxSwipeSpeed = 10;
    float timeThreshold = 0.3f;

protected:
    void pickUp();
    void follow(Vec2 finger);
    void trackTouches();
    /// Lets the ball fall, and tells whether the touch was quick enough to throw it.
    bool letGo();

private:
    virtual void checkSwipe() = 0;
    void onCollisionEnter(const Collision2D& collision) override;
};

/// A ball that is carried by the finger, or shot away from a quick pull as from a sling.
class PingBall : public ThrownBall {
public:
    bool isDraggingCallingOnce = false;
    Vec2 mousePosition{0};
    float forceValue = 100;

private:
    void update() override { trackTouches(); }
    void onTouchEnter() override { isDragging = isDraggingCallingOnce = true; }
    void onTouchDown() override;
    void onTouchDrag() override;
    void checkSwipe() override;
    void releaseAtBoundary();
};

/// A simpler controller, which loses its hold near a boundary and throws by velocity.
class PingBall1 : public ThrownBall {
public:
    bool isDraggingOnOjbect = false;

private:
    void update() override;
    void onTouchDown() override;
    void onTouchDrag() override;
    void onTouchUp() override;
    void checkSwipe() override;
    bool isNearBoundary() const;
};

/// Names the ball that a larger touch area belongs to.
class BallAreaBiggerPingBall : public Component {
public:
    Ref<PingBall> ping;
};

} // namespace fb::ping_ball
