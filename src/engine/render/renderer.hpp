#pragma once

#include "engine/core/color.hpp"
#include "engine/core/object.hpp"

#include <optional>

namespace fb {

class Camera;
class Painter;

enum class SortingLayer { Background, Default, Foreground, Ui, Top };

/// Each camera draws its backdrops, then its solid 3D things, then all that is sorted. Overlays come after the cameras.
enum class RenderPass { Backdrop, Solid, Sorted, Overlay };

enum class MaskInteraction { None, VisibleInside, VisibleOutside };

/// The base of everything that draws. Renderers are drawn by sorting layer, then order, then from far to near, then as
/// they were made. A subclass that overrides `onEnable` or `onDisable` calls the base's too.
class Renderer : public Component {
public:
    /// Multiplies whatever is drawn.
    Color color;
    SortingLayer sortingLayer = SortingLayer::Default;
    int order = 0;
    bool additive = false;
    /// How `SpriteMask`s cut this.
    MaskInteraction maskInteraction = MaskInteraction::None;
    /// Draws even where a solid 3D thing stands in front.
    bool ignoresDepth = false;
    /// Raised when it leaves the view of every camera, also in a run that draws nothing.
    Event<> becameInvisible;

    /// The painter comes with the object's transform and this renderer's colour. In the overlay pass the world is the
    /// design screen, in pixels from its bottom left corner.
    virtual void draw(Painter& painter) = 0;
    virtual RenderPass pass() const { return RenderPass::Sorted; }
    virtual bool isShownBy(const Camera& camera) const;
    /// The flat area drawn, in the object's own space. Without one the renderer is never culled.
    virtual std::optional<Rect> localBounds() const { return std::nullopt; }

    /// The upright rectangle around it in the world.
    Rect bounds() const;
    bool isVisible() const;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class RendererList;

    std::size_t listIndex_ = 0;
    bool wasVisible_ = false;
};

/// Makes the renderers on and below its object sort among themselves, and as one thing among all others.
class SortingGroup : public Component {
public:
    explicit SortingGroup(int order = 0) : order(order) {}

    SortingLayer sortingLayer = SortingLayer::Default;
    int order;

protected:
    void onEnable() override;
    void onDisable() override;
};

} // namespace fb
