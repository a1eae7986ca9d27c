#pragma once

#include "engine/core/template.hpp"
#include "engine/input/handlers.hpp"
#include "engine/physics2d/collider.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace fb::dalgona {

/// The needle, which the finger drags. It leaves good dots on the outline and brown ones off it.
class DragCrack : public Component, public TouchHandler {
public:
    /// Drops onto the start of a shape, and is then free to move.
    Routine dropIn(int shape);
    /// Ends any drag and fades away.
    void lock();

    bool CanInsideOfLineTrigger = false;
    bool CanSpownDoted = false;
    bool StopMove = true;

    Ref<SpriteRenderer> spRendere;
    /// The tip, which is on only during a drag.
    Ref<BoxCollider> Collider2;
    Ref<Object> PinPos;
    Ref<Object> Indicator;
    Template DotedSpown;
    Template DotedSpownBrown;
    /// The start point of each shape.
    std::vector<Vec2> ArrayofVectorPos;
    float moveDistance = 35;

private:
    void onTouchDown() override;
    void onTouchDrag() override;
    void onTouchUp() override;
    void follow(Vec2 finger);
    void leaveDot(const Template& dot);
    void letGo();

    Vec2 offset{0};
    bool CanDrage = false;
    Vec2 LastMosPos{0};
    /// The finger's travel since the last dot.
    float mosDis = 0;
    std::vector<Vec2> listPoint;
};

/// Tells the needle what its tip is on, and the game which nodes it touches.
class Cracktrigger : public Component, public ContactListener2D {
public:
    explicit Cracktrigger(DragCrack& needle) : needle_(needle) {}

private:
    void onTriggerEnter(Collider2D& other) override;
    void onTriggerStay(Collider2D& other) override;
    void onTriggerExit(Collider2D& other) override;

    Ref<DragCrack> needle_;
};

} // namespace fb::dalgona
