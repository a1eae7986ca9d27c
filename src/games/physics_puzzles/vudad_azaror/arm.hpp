#pragma once

#include "engine/physics2d/collider.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "games/physics_puzzles/vudad_azaror/events.hpp"

#include <optional>

namespace fb::vudad_azaror {

/// A peg: the hand bumps into it, and the arm bends round the ring of wrap points that are its children.
class Hook : public Component {
public:
    void DeActivateChilds();
    void ShowOutline();
    void ShowOutline(bool showByLine);
    void HideOutline();
    void HideOutline(bool hideByLine);
    void ShowOutlineInStart();
    void HideOutlineOnStart();
    void OnItemPicked();

    /// The markers of its wrap points.
    std::vector<Ref<Object>> allPoints;
    Ref<SpriteRenderer> outlineScript;
    bool isLineTouched = false;
    int count = 1;

private:
    void start() override;
    void lightOutline(bool lit);

    Ref<Collider2D> myCol;
    TaskHandle blinkEnd;
};

/// A point at which the arm can bend. Its first child, the marker, is shown while it holds its peg's newest bend.
class WrapDot : public Component {
public:
    void ConnectWrapPoint();
    void ActiveChild();
    void DeativateAllCollidersFirst();
    void OnItemConnected();
    void OnItemDisconnected();
    void OnItemPicked();
    void onArmLeft();
    /// Whether the peg would lie inside a turn to that side. An arm that lifts off a peg must not catch on it.
    bool holdsTurn(Vec2 pivot, float side) const;
    bool isFree() const { return myChild && object().isActive() && !myChild->isActive(); }

    Ref<Object> myChild;
    Ref<Hook> myHookParentScript;

private:
    void start() override;
};

/// The line from the shoulder through its bends to the hand. Only its newest segment wraps, unwraps and gets hurt.
///
/// A flick can pass several wrap points within one physics step, and their order decides the arm's shape. So the arm
/// follows the hand's way itself, and meets wrap points and markers in the order in which the segment crosses them.
class ArmController : public Component, public ContactListener2D {
public:
    static inline Ref<ArmController> instance;

    /// Adds a bend, unless the newest one is there already.
    void HurdleCollided(Vec2 hurdleCollidedPos);
    bool IsNewPointSameAsSecondLast(Vec3 newPoint) const;
    void RemovePointAtIndex(int index, const Action& OnComplete);
    void UpdateEdgeCollider();
    void DisableCollider();
    void ReEnableCollider();
    void IsLevelComplete() { isLevelComplete = true; }
    void IsLevelFailed() { isLevelFailed = true; }

    Ref<Object> shoulderPoint;
    Ref<Object> handPoint;
    Ref<LineRenderer> lineRenderer;
    /// Drawn over `lineRenderer`, which is left to show as the arm's outline.
    Ref<LineRenderer> skin;
    Ref<PolylineCollider> edgeCollider;
    std::vector<Ref<WrapDot>> wrapPoints;
    bool isLevelFailed = false;
    bool isLevelComplete = false;
    bool stopFollowingLine = false;

private:
    struct Bend {
        Ref<WrapDot> point;
        /// 1 if the arm turns left here, -1 if right.
        float side;
    };
    struct Crossing {
        /// How much of the hand's way lies before it.
        float share;
        Ref<WrapDot> point;
    };

    void awake() override { instance = *this; }
    void start() override;
    void update() override;
    void lateUpdate() override;
    void onCollisionEnter(const Collision2D& collision) override;
    void follow(Vec2 hand);
    void swingTo(Vec2 goal);
    std::optional<Crossing> firstWrap(Vec2 from, Vec2 to, const Ref<WrapDot>& except) const;
    std::optional<float> unwrapShare(Vec2 from, Vec2 to) const;
    void touchWrapPoint(WrapDot& point);
    void touchMarker(Object& marker);
    void touchCharacter(Collider2D& character, std::span<const Vec2> points);
    Vec2 pivot() const { return lineRenderer->points.end()[-2]; }

    std::vector<Bend> bends;
    bool isCollided = false;
};

/// Makes the whole of the line on its object solid.
class LineRendererCollision : public Component {
public:
    void UpdateEdgeCollider();

private:
    void start() override { UpdateEdgeCollider(); }
    void update() override;
};

/// Fails the level for a touch of a character.
void hitCharacter(Collider2D& character, std::span<const Vec2> points);

} // namespace fb::vudad_azaror
