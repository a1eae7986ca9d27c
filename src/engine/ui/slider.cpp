/*
 * Keeps a value within its bounds and shows it through the anchors of the fill and the handle. A
 * press or drag is turned into a place along the track, then into a value, and goes through
 * setValue, which raises changed only if the stored value differs after clamping and rounding.
 */
#include "engine/ui/slider.hpp"

#include "engine/ui/space.hpp"

namespace fb {

Slider::Slider(const SliderOptions& options) : options_(options) {
    setValueQuietly(options.value);
}

void Slider::setValue(float value) {
    const float before = options_.value;
    setValueQuietly(value);
    if (options_.value != before) changed(options_.value);
}

void Slider::setValueQuietly(float value) {
    value = std::max(options_.min, std::min(value, options_.max));
    options_.value = options_.wholeNumbers ? std::round(value) : value;
    showValue();
}

void Slider::onPointerDown(const PointerEvent& event) {
    Control::onPointerDown(event);
    const bool onHandle = options_.handle && ui::contains(options_.handle, event.position);
    // Keeps the handle from jumping to the finger. Taken hold of at 110 with its pivot at 100, the
    // grip is -10, so a finger at 150 means 140.
    grip_ = onHandle ? ui::screenPosition(options_.handle) - event.position : Vec2{0};
    if (!onHandle) onDrag(event);
}

void Slider::onDrag(const PointerEvent& event) {
    if (!usable()) return;
    Object& track = options_.handle ? *options_.handle->parent() : object();
    const Rect span = track.rect().local();
    const int axis = options_.vertical ? 1 : 0;
    const float along = ui::screenToLocal(track, event.position + grip_)[axis];
    setValue(lerp(options_.min, options_.max, inverseLerp(span.min[axis], span.max[axis], along)));
}

void Slider::showValue() const {
    const int axis = options_.vertical ? 1 : 0;
    const auto span = [axis](Object& part, float from, float to) {
        Anchor anchor = part.rect().anchor();
        anchor.min[axis] = from;
        anchor.max[axis] = to;
        part.rect().setAnchor(anchor);
    };
    if (options_.fill) span(*options_.fill, 0, fraction());
    // Equal anchors make the handle follow a single point of its parent, where the fill spans a
    // stretch.
    if (options_.handle) span(*options_.handle, fraction(), fraction());
}

} // namespace fb
