#pragma once

#include "engine/core/math.hpp"

namespace fb {

class Object;

/// The part of the parent's rectangle that a child holds on to, from (0, 0) at the bottom left to (1, 1).
/// Along an axis on which `min` and `max` differ, the child stretches with the parent.
struct Anchor {
    Vec2 min{0.5f};
    Vec2 max{0.5f};
};

namespace anchor {
inline const Anchor centre{{0.5f, 0.5f}, {0.5f, 0.5f}};
inline const Anchor top{{0.5f, 1}, {0.5f, 1}};
inline const Anchor bottom{{0.5f, 0}, {0.5f, 0}};
inline const Anchor left{{0, 0.5f}, {0, 0.5f}};
inline const Anchor right{{1, 0.5f}, {1, 0.5f}};
inline const Anchor topLeft{{0, 1}, {0, 1}};
inline const Anchor topRight{{1, 1}, {1, 1}};
inline const Anchor bottomLeft{{0, 0}, {0, 0}};
inline const Anchor bottomRight{{1, 0}, {1, 0}};
inline const Anchor acrossTop{{0, 1}, {1, 1}};
inline const Anchor acrossBottom{{0, 0}, {1, 0}};
inline const Anchor fill{{0, 0}, {1, 1}};
} // namespace anchor

/// Where an interface element goes: `{.at = {0, -120}, .size = {400, 130}, .anchor = anchor::top}`.
struct Place {
    /// The pivot's offset from the anchor.
    Vec2 at{0};
    /// Added to whatever the anchor spans.
    Vec2 size{0};
    Anchor anchor;
    Vec2 pivot{0.5f};
};

/// The whole of the parent, less a margin on every side.
inline Place fillParent(float margin = 0) {
    return {.size = Vec2{-2 * margin}, .anchor = anchor::fill};
}

/// The rectangle of an interface object. Its anchored position and the object's local position are two views of
/// one value, so either can be set or tweened.
class RectTransform {
public:
    explicit RectTransform(Object& object) : object_(object) {}

    Object& object() const { return object_; }
    Place place() const { return {anchoredPosition(), sizeDelta_, anchor_, pivot_}; }
    void setPlace(const Place& place);

    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 position);
    /// The size beyond what the anchor spans, which for a point anchor is all of it.
    Vec2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(Vec2 sizeDelta);
    Vec2 size() const { return size_; }
    void setSize(Vec2 size);
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 pivot);
    Anchor anchor() const { return anchor_; }
    void setAnchor(Anchor anchor);

    /// The rectangle in the object's own space, whose origin is the pivot.
    Rect local() const { return {-pivot_ * size_, (1.f - pivot_) * size_}; }

private:
    friend class Object;

    Rect parentRect() const;
    void followParent();

    Object& object_;
    Anchor anchor_;
    Vec2 pivot_{0.5f};
    Vec2 sizeDelta_{0};
    Vec2 size_{0};
    Vec2 anchorPoint_{0};
    // What was last set, so that it reads back without rounding for as long as the object stays there.
    Vec2 lastAnchoredPosition_{0};
};

} // namespace fb
