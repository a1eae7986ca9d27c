#pragma once

#include "engine/particles/particles.hpp"
#include "engine/tween/handle.hpp"

namespace fb::timing_taps {

/// What the two toys share: a thing that glides to and fro until a button drops it, and the window that it must hit.
class Glider : public Component {
public:
    bool isOverTarget() const;

    /// The thing that glides, and where it drops to.
    Ref<Object> MoveCookie;
    Ref<Object> CookieEndPos;
    Ref<Object> pointA;
    Ref<Object> pointB;
    float moveSpeed = 1;
    float MinXPos = 0;
    float MaxXPos = 0;
    /// Hidden for the whole of a drop.
    Ref<Object> ButtonClick;
    Ref<ParticleSystem> PlacePositionParticle;

protected:
    void start() override;
    void beginDrop();
    /// Moves it up or down at an even speed.
    Tween moveToHeight(float y, float duration);
    Routine StartAgain(float buttonDelay);

    Vec2 StartPosCookie{0};
    /// Set while a drop holds the glide still.
    bool canMove = false;

private:
    void update() override;

    float t = 0;
    bool movingToB = true;
};

} // namespace fb::timing_taps
