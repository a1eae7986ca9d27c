/*
 * Walks the objects below a canvas and paints each one before its children, multiplying the alpha
 * on the way down and cutting children to the masks above them. `Traits` gathers what the
 * components of one object say about this, and `Inheritance` sums up the objects above, so that
 * painting can start at a canvas deep in the tree.
 */
#include "engine/ui/detail/tree.hpp"

#include "engine/render/painter.hpp"

namespace fb::ui {
namespace {

class TreePainter {
public:
    explicit TreePainter(Painter& painter) : painter_(painter) {}

    void paint(Object& object, const Traits& traits, float alpha) {
        alpha *= traits.alpha;
        // No factor further down can bring a zero back, so the whole branch is skipped.
        if (alpha <= 0) return;
        // A mask that hides its graphic skips what is drawn on this object only; the children are
        // still painted.
        if (!traits.mask || traits.mask->showsGraphic) paintOwn(object, alpha);
        if (object.children().empty()) return;

        if (traits.mask) beginCut(object, *traits.mask);
        for (Object* child : object.children()) {
            if (!child->activeSelf()) continue;
            const Traits childTraits(*child);
            if (!childTraits.leavesParentCanvas()) paint(*child, childTraits, alpha);
        }
        if (traits.mask) endCut();
    }

private:
    struct Cut {
        Object* object;
        std::optional<PaintedMask> shape;
    };

    void paintOwn(Object& object, float alpha) {
        object.forEach<CanvasDrawable>([&](CanvasDrawable& drawable) {
            const bool escapes = !drawable.maskable();
            // The cuts are a stack in the painter, so they come off innermost first and go back
            // outermost first, which restores the same nesting for whatever is painted next.
            if (escapes) std::for_each(cuts_.rbegin(), cuts_.rend(), [this](const Cut& cut) { lift(cut); });
            paintOne(drawable, object, alpha);
            if (escapes) std::ranges::for_each(cuts_, [this](const Cut& cut) { apply(cut); });
        });
    }

    void paintOne(CanvasDrawable& drawable, const Object& object, float alpha) {
        painter_.setTransform(object.worldMatrix());
        painter_.setTint(colors::white.withAlpha(alpha));
        painter_.setAdditive(false);
        drawable.paint(painter_);
    }

    void beginCut(Object& object, const Mask& mask) {
        Cut cut{&object, std::nullopt};
        if (Graphic* graphic = mask.shape == Mask::Shape::Graphic ? object.get<Graphic>() : nullptr) {
            painter_.setTransform(object.worldMatrix());
            // Painted at full alpha, so that fading the object does not also thin out its mask.
            // Without a graphic, the cut keeps no shape and clips to the rectangle.
            cut.shape = painter_.paintMask(object.rect().local(), [&] { paintOne(*graphic, object, 1); });
        }
        apply(cuts_.emplace_back(cut));
    }

    void endCut() {
        lift(cuts_.back());
        cuts_.pop_back();
    }

    void apply(const Cut& cut) {
        // The rectangle is in the object's own space, and the painter may still hold the transform
        // of something painted since.
        painter_.setTransform(cut.object->worldMatrix());
        if (cut.shape) {
            painter_.pushMask(*cut.shape);
        } else {
            painter_.pushClip(cut.object->rect().local());
        }
    }

    void lift(const Cut& cut) {
        if (cut.shape) {
            painter_.popMask();
        } else {
            painter_.popClip();
        }
    }

    Painter& painter_;
    std::vector<Cut> cuts_;
};

} // namespace

Traits::Traits(const Object& object) {
    for (const auto& owned : object.components()) {
        const Component* component = owned.get();
        // Noted even when disabled, because `Inheritance` must see that a canvas is off. Masks and
        // groups count only while enabled.
        if (const auto* found = dynamic_cast<const Canvas*>(component)) canvas = found;
        if (!component->enabled()) continue;
        if (const auto* found = dynamic_cast<const Mask*>(component)) mask = found;
        if (const auto* group = dynamic_cast<const CanvasGroup*>(component)) {
            alpha *= group->alpha();
            takesTouches = takesTouches && group->takesTouches;
        }
    }
}

Inheritance::Inheritance(const Object& object) {
    for (const Object* above = object.parent(); above; above = above->parent()) {
        const Traits traits(*above);
        const bool shown = !traits.canvas || traits.canvas->enabled();
        // A disabled canvas hides all that is below it, nested canvases included.
        alpha *= shown ? traits.alpha : 0;
        takesTouches = takesTouches && shown && traits.takesTouches;
    }
}

void paintCanvas(const Canvas& canvas, Painter& painter) {
    Object& object = canvas.object();
    // Groups on the canvas's own object are left to `paint`, which applies the traits, so they
    // count once. A group above at 0.5 and a canvas colour at 0.8 start the walk at 0.4.
    TreePainter(painter).paint(object, Traits(object), Inheritance(object).alpha * canvas.color.a);
}

} // namespace fb::ui
