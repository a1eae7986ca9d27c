/*
 * Moves the content behind the view by rewriting its anchored position. A drag places the content
 * directly, while the wheel and a released finger leave travel and speed behind. lateUpdate turns
 * these into motion once per frame: it measures the speed while a finger drags, and otherwise lets
 * glide spend the wheel travel, slow the list down and spring it back. These paths share the
 * bounds from range(), which are only as fresh as the last layout.
 */
#include "engine/ui/scroll_view.hpp"

#include "engine/core/clock.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/space.hpp"

namespace fb {
namespace {

constexpr float slop = 20;
/// A list that moves faster than this is caught by a touch, which then clicks nothing.
constexpr float catchSpeed = 400;
constexpr float restSpeed = 8;
constexpr float topSpeed = 9000;
constexpr float restDistance = 0.25f;
constexpr float stretch = 0.55f;

// Rates of exponential approach, per second.
constexpr float friction = 2.4f;
constexpr float springRate = 16;
constexpr float wheelRate = 18;
constexpr float speedSmoothing = 25;

Vec2 within(const Rect& range, Vec2 point) {
    return glm::clamp(point, range.min, range.max);
}

/// How far the content follows a pull past its end: less and less, and never by a whole view.
Vec2 stretched(Vec2 pull, Vec2 view) {
    return pull * stretch / (1.f + glm::abs(pull) * stretch / view);
}

// The inverse of stretched. In a view of 1000, a pull of 1000 shows as a gap of about 355, and
// that gap gives 1000 again. The floor of 0.01 keeps the divisor above zero when the gap reaches
// the size of the view.
Vec2 unstretched(Vec2 gap, Vec2 view) {
    return gap / stretch / glm::max(1.f - glm::abs(gap) / view, 0.01f);
}

} // namespace

ScrollView::ScrollView(ObjectArg content, const ScrollOptions& options) : content_(*content), options_(options) {}

Vec2 ScrollView::position() const {
    return content_->rect().anchoredPosition();
}

void ScrollView::moveTo(Vec2 to) {
    const Vec2 from = position();
    content_->rect().setAnchoredPosition({options_.horizontal ? to.x : from.x, options_.vertical ? to.y : from.y});
}

Rect ScrollView::range() const {
    const Rect view = object().rect().local();
    const RectTransform& content = content_->rect();
    const Vec2 anchorPoint = Vec2(content_->localPosition()) - position();
    // Content that is smaller than the view rests where its pivot says.
    const Vec2 size = glm::max(content.size() * glm::abs(Vec2(content_->scale())), view.size());
    // Here the content's lower left corner meets the view's. With a view from 0 to 400, content
    // 1000 high, its pivot at the top and an anchor point of 400, the highest position is 600 and
    // the lowest 0. Content no larger than the view gets equal limits, so it has a single resting
    // place.
    const Vec2 highest = view.min + content.pivot() * size - anchorPoint;
    return {highest - (size - view.size()), highest};
}

Vec2 ScrollView::normalizedPosition() const {
    const Rect limits = range();
    return {inverseLerp(limits.max.x, limits.min.x, position().x),
            inverseLerp(limits.max.y, limits.min.y, position().y)};
}

void ScrollView::setNormalizedPosition(Vec2 position) {
    // The limits depend on sizes that a pending layout may still change, so the layout comes
    // first.
    ui::refreshLayouts();
    stopMovement();
    const Rect limits = range();
    moveTo(within(limits, limits.max - limits.size() * position));
}

void ScrollView::centreOn(ObjectArg target) {
    ui::refreshLayouts();
    stopMovement();
    const Vec2 middle = object().toLocal(target->toWorld(target->rect().local().centre()));
    // Moving the content by the distance from the target's middle to the view's middle centres the
    // target, as far as the limits allow.
    moveTo(within(range(), position() + object().rect().local().centre() - middle));
}

void ScrollView::stopMovement() {
    velocity_ = {0, 0};
    wheelTravel_ = {0, 0};
}

void ScrollView::onDisable() {
    stopMovement();
    dragging_ = false;
}

float ScrollView::dragThreshold() const {
    return length(velocity_) > catchSpeed ? 0 : slop;
}

void ScrollView::onBeginDrag(const PointerEvent& event) {
    stopMovement();
    dragging_ = true;
    finger_ = event.finger;
    lastPosition_ = position();
    const Vec2 inside = within(range(), position());
    // onDrag stretches the pull again, so the visible gap is first turned back into the raw pull.
    // Without this, a list caught beyond its end would jump.
    const Vec2 pull = unstretched(position() - inside, glm::max(object().rect().size(), 1.f));
    // Taken from where the finger was before this event's movement, so that the movement still
    // counts in onDrag.
    grip_ = inside + pull - ui::screenToLocal(object(), event.position - event.delta);
}

void ScrollView::onDrag(const PointerEvent& event) {
    if (!dragging_ || event.finger != finger_) return;
    const Vec2 wanted = grip_ + ui::screenToLocal(object(), event.position);
    const Vec2 inside = within(range(), wanted);
    moveTo(options_.elastic ? inside + stretched(wanted - inside, glm::max(object().rect().size(), 1.f)) : inside);
}

void ScrollView::onEndDrag(const PointerEvent& event) {
    if (event.finger != finger_) return;
    dragging_ = false;
    velocity_ = options_.inertia ? clampLength(velocity_, topSpeed) : Vec2{0};
}

void ScrollView::onWheel(float notches) {
    if (dragging_) return;
    velocity_ = {0, 0};
    wheelTravel_ += (options_.vertical ? Vec2{0, -1} : Vec2{1, 0}) * (notches * options_.wheelStep);
    // Cut to what is left before the end, so that further notches do not pile up there. At 100
    // with a lower limit of 0, a travel of -160 becomes -100.
    wheelTravel_ = within(range(), position() + wheelTravel_) - position();
}

void ScrollView::lateUpdate() {
    const float delta = clock::unscaledDelta();
    if (delta <= 0 || !content_) return;
    if (dragging_) {
        // At 60 frames per second the old speed keeps about 66% and the new measurement gets 34%.
        // A finger that rests before it lifts therefore lets the speed die away, and throws
        // nothing.
        velocity_ = lerp((position() - lastPosition_) / delta, velocity_, std::exp(-speedSmoothing * delta));
    } else {
        // Bounds that are a frame old would pull a list that has just grown.
        ui::refreshLayouts();
        glide(delta);
    }
    if (std::exchange(lastPosition_, position()) != position()) scrolled();
}

void ScrollView::glide(float delta) {
    // Each frame takes a share of the remaining travel, about 26% at 60 frames per second. The
    // last unit goes at once, as a share alone would never finish.
    const Vec2 wheeled = length(wheelTravel_) < 1 ? wheelTravel_ : wheelTravel_ * (1 - std::exp(-wheelRate * delta));
    wheelTravel_ -= wheeled;

    const Rect limits = range();
    Vec2 at = position() + wheeled;
    const Vec2 gaps = at - within(limits, at);
    for (int axis = 0; axis < 2; ++axis) {
        float& speed = velocity_[axis];
        const float gap = gaps[axis];
        if (!(axis == 0 ? options_.horizontal : options_.vertical)) {
            speed = 0;
        } else if (gap == 0) {
            speed = std::abs(speed) < restSpeed ? 0 : speed * std::exp(-friction * delta);
            at[axis] += speed * delta;
        } else if (!options_.elastic || (std::abs(gap) < restDistance && std::abs(speed) < restSpeed)) {
            at[axis] = within(limits, at)[axis];
            speed = 0;
        } else {
            // The exact step of a critically damped spring.
            const float decay = std::exp(-springRate * delta);
            const float drift = (speed + springRate * gap) * delta;
            // From a gap of 100 at rest, a frame of 1/60 s leaves a gap of about 97 and a speed of
            // about -327. Both lines need the drift from before the step, so the speed is updated
            // last.
            at[axis] += (gap + drift) * decay - gap;
            speed = (speed - springRate * drift) * decay;
        }
    }
    // Friction may have carried a list without elastic ends past its limit in this step.
    moveTo(options_.elastic ? at : within(limits, at));
}

} // namespace fb
