#pragma once

#include "engine/ui/control.hpp"

namespace fb {

struct SliderOptions {
    float min = 0;
    float max = 1;
    float value = 0;
    bool wholeNumbers = false;
    bool vertical = false;
    /// Stretched from the start of its parent's rectangle up to the value.
    Ref<Object> fill;
    /// Moved along its parent's rectangle, which is then also the stretch that the finger covers.
    Ref<Object> handle;
};

/// A value that the player drags along the object's rectangle. When it is not interactable it is a progress bar.
class Slider : public Control, public DragHandler {
public:
    explicit Slider(const SliderOptions& options = {});

    float value() const { return options_.value; }
    void setValue(float value);
    void setValueQuietly(float value);
    float maxValue() const { return options_.max; }
    /// The value from 0 to 1.
    float fraction() const { return inverseLerp(options_.min, options_.max, options_.value); }

    Event<float> changed;

private:
    void onPointerDown(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    float dragThreshold() const override { return 0; }
    void showValue() const;

    SliderOptions options_;
    /// From the finger to the middle of a handle that it took hold of, in screen pixels.
    Vec2 grip_{0};
};

} // namespace fb
