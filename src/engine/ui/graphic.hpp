#pragma once

#include "engine/core/color.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/canvas_drawable.hpp"

#include <optional>

namespace fb {

/// Something that fills an interface object's rectangle, in one colour or tinted by it.
class Graphic : public Component, public CanvasDrawable {
public:
    RectTransform& rect() const { return object().rect(); }

    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    float alpha() const { return color_.a; }
    void setAlpha(float alpha) { color_.a = alpha; }

    /// Whether a finger stops here, however transparent the graphic is. Until this is set, it does so only if the
    /// object has a pointer handler, such as a `Button`.
    void setTakesTouches(bool takes) { takesTouches_ = takes; }
    std::optional<bool> takesTouches() const { return takesTouches_; }

    /// A graphic that is not maskable shows whole, whatever masks lie above it.
    void setMaskable(bool maskable) { maskable_ = maskable; }
    bool maskable() const override { return maskable_; }

private:
    Color color_;
    std::optional<bool> takesTouches_;
    bool maskable_ = true;
};

/// Fades everything on and below its object as one, or takes it all out of the finger's reach.
class CanvasGroup final : public Component {
public:
    explicit CanvasGroup(float alpha = 1) : alpha_(alpha) {}

    float alpha() const { return alpha_; }
    void setAlpha(float alpha) { alpha_ = clamp01(alpha); }

    /// While false, the controls below still stop a finger but do nothing.
    bool interactable = true;
    /// While false, fingers pass through.
    bool takesTouches = true;

private:
    float alpha_;
};

/// Cuts everything below its object, for the eye and for the finger.
class Mask final : public Component {
public:
    enum class Shape {
        /// The object's rectangle, which costs nothing.
        Rectangle,
        /// Whatever the object's own graphic covers. A finger still goes by the rectangle.
        Graphic,
    };

    explicit Mask(Shape shape = Shape::Rectangle, bool showsGraphic = true)
        : shape(shape), showsGraphic(showsGraphic) {}

    Shape shape;
    bool showsGraphic;
};

} // namespace fb
