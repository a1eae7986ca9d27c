/*
 * Computes a rectangle's size and anchor point from its parent's and passes changes down the tree.
 * The setters for size, pivot and anchor go through setPlace(), which makes child rectangles
 * follow if the local one changed.
 */
#include "engine/core/rect_transform.hpp"

#include "engine/core/object.hpp"

#include <utility>

namespace fb {

void RectTransform::setPlace(const Place& place) {
    const Rect before = local();
    const Rect parent = parentRect();
    anchor_ = place.anchor;
    pivot_ = place.pivot;
    sizeDelta_ = place.size;
    // A parent 400 wide, anchored from 0 to 1 with a size of -20, gives 380.
    size_ = parent.size() * (anchor_.max - anchor_.min) + sizeDelta_;
    anchorPoint_ = parent.min + parent.size() * (anchor_.min + (anchor_.max - anchor_.min) * pivot_);
    // Done before the early return, because the anchor point can shift while size and pivot stay
    // the same.
    setAnchoredPosition(place.at);
    if (local() == before) return;

    // Needed even if the position stayed, as the pose version covers the rectangle too.
    object_.markMoved();
    for (Object* child : object_.children()) {
        if (child->hasRect()) child->rect().followParent();
    }
}

Vec2 RectTransform::anchoredPosition() const {
    const Vec2 position = object_.localPosition();
    return position == anchorPoint_ + lastAnchoredPosition_ ? lastAnchoredPosition_ : position - anchorPoint_;
}

void RectTransform::setAnchoredPosition(Vec2 position) {
    lastAnchoredPosition_ = position;
    object_.setLocalPosition(anchorPoint_ + position);
}

void RectTransform::setSizeDelta(Vec2 sizeDelta) {
    setPlace({anchoredPosition(), sizeDelta, anchor_, pivot_});
}
void RectTransform::setSize(Vec2 size) {
    setSizeDelta(size - parentRect().size() * (anchor_.max - anchor_.min));
}
void RectTransform::setPivot(Vec2 pivot) {
    setPlace({anchoredPosition(), sizeDelta_, anchor_, pivot});
}
void RectTransform::setAnchor(Anchor anchor) {
    setPlace({anchoredPosition(), sizeDelta_, std::move(anchor), pivot_});
}

Rect RectTransform::parentRect() const {
    Object* parent = object_.parent();
    return parent && parent->hasRect() ? parent->rect().local() : Rect{};
}

void RectTransform::followParent() {
    setPlace(place());
}

} // namespace fb
