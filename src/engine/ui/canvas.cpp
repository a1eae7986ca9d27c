/*
 * Fits canvases to the screen or to a camera, and sorts them for drawing. Each canvas adds itself
 * to a shared list in `awake`; `fitAll` clears the dead entries and fits the active ones, while
 * `topToBottom` picks and sorts the live ones. Mode, camera and scale are read from the root
 * canvas, so what a nested canvas holds for these has no effect while it is nested.
 */
#include "engine/ui/canvas.hpp"

#include "engine/core/per_run.hpp"
#include "engine/core/screen.hpp"
#include "engine/ui/detail/tree.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/system.hpp"

#include <tuple>

namespace fb {
namespace {

PerRun<std::vector<Ref<Canvas>>> canvases;

/// The main camera, also while the scene is being built and none has woken.
Camera* mainCameraFor(const Object& object) {
    if (Camera* live = Camera::findMain()) return live;
    const Object* top = &object;
    while (top->parent()) top = top->parent();
    Camera* first = top->getInChildren<Camera>();
    return first && first->isMain && first->enabled() && first->object().isActive() ? first : nullptr;
}

// Compared from left to right, and greater is nearer the top: canvases without a camera come
// first, then camera depth, layer, order and nearness decide. The distance is negated so that 5
// units away (-5) beats 10 (-10). The id settles what is still equal.
auto height(const Canvas& canvas) {
    const Camera* camera = canvas.camera();
    const float nearness = camera ? -camera->distanceTo(canvas.object().position()) : 0;
    return std::tuple(!camera, camera ? camera->depth : 0, canvas.sortingLayer, canvas.order, nearness, canvas.id());
}

} // namespace

Canvas::Canvas(const CanvasOptions& options)
    : referenceSize(options.referenceSize),
      match(options.match),
      planeDistance(options.planeDistance),
      overrideSorting(options.overrideSorting),
      mode_(options.mode),
      camera_(options.camera) {
    order = options.order;
    sortingLayer = options.sortingLayer;
}

std::vector<Canvas*> Canvas::topToBottom() {
    std::vector<Canvas*> sorted;
    for (const Ref<Canvas>& canvas : *canvases) {
        if (canvas && canvas->isLive() && canvas->sortsItself()) sorted.push_back(canvas.get());
    }
    std::ranges::sort(sorted, [](const Canvas* a, const Canvas* b) { return height(*a) > height(*b); });
    return sorted;
}

void Canvas::fitAll() {
    // Has to come first, as the loop below uses each reference without testing it.
    std::erase(*canvases, nullptr);
    for (const Ref<Canvas>& canvas : *canvases) {
        if (canvas->object().isActive()) canvas->fit();
    }
}

void Canvas::awake() {
    canvases->emplace_back(this);
}

void Canvas::onEnable() {
    Renderer::onEnable();
    fit();
}

const Canvas& Canvas::root() const {
    const Object* parent = object().parent();
    const Canvas* above = parent ? parent->getInParents<Canvas>() : nullptr;
    return above ? above->root() : *this;
}

void Canvas::setMode(CanvasMode mode) {
    // Fits once as a `Camera` canvas to take that place and scale. The second `fit` returns at
    // once in `World` mode, so the canvas stays there.
    if (mode == CanvasMode::World && mode_ != mode) {
        mode_ = CanvasMode::Camera;
        fit();
    }
    mode_ = mode;
    fit();
}

Camera* Canvas::camera() const {
    const Canvas& top = root();
    if (top.mode_ == CanvasMode::Overlay) return nullptr;
    return top.camera_ ? top.camera_.get() : mainCameraFor(object());
}

void Canvas::setCamera(Camera& camera) {
    camera_ = camera;
    fit();
}

float Canvas::scaleFactor() const {
    const Canvas& top = root();
    Vec2 reference = top.referenceSize;
    if ((reference.x > reference.y) != (screen::aspect() > 1)) std::swap(reference.x, reference.y);
    const Vec2 ratio = screen::size() / reference;
    // Blends the two ratios by powers, not by a plain average. A reference of 1080 by 1920 on a
    // screen of 1080 by 2400 gives 1 and 1.25, so a match of 0.5 comes to about 1.12.
    return ratio.x * std::pow(ratio.y / ratio.x, top.match);
}

void Canvas::fit() {
    if (mode_ == CanvasMode::World || !isRoot()) return;
    const Vec2 size = screen::size() / scaleFactor();
    if (rect().size() != size) rect().setPlace({.size = size});

    Vec3 position{screen::size() / 2.f, 0};
    Quat rotation = noRotation;
    float scale = scaleFactor();
    if (const Camera* viewer = camera()) {
        position = viewer->object().position() + viewer->object().forward() * planeDistance;
        rotation = viewer->object().rotation();
        // Makes the canvas as high as the view at that distance: 10 units seen over a height of
        // 1920 give about 0.0052.
        scale = viewer->viewSize(planeDistance).y / size.y;
    }
    const Vec3 inherited = object().parent()->worldScale();
    // Divides out the parent's scale, so that the canvas has `scale` in the world: under a parent
    // at 2, a scale of 1 is set as 0.5. A parent at 0 would mean dividing by zero, so there the
    // scale is used as it is.
    const auto own = [scale](float above) { return above == 0 ? scale : scale / above; };
    object().setPosition(position).setScale(Vec3{own(inherited.x), own(inherited.y), own(inherited.z)});
    if (object().rotation() != rotation) object().setRotation(rotation);
}

void Canvas::draw(Painter& painter) {
    if (sortsItself()) ui::paintCanvas(*this, painter);
}

RenderPass Canvas::pass() const {
    return camera() || mode() == CanvasMode::World ? RenderPass::Sorted : RenderPass::Overlay;
}

bool Canvas::isShownBy(const Camera& viewer) const {
    // An overlay has a null camera, which equals no viewer's address, so no camera shows it.
    return mode() == CanvasMode::World ? Renderer::isShownBy(viewer) : &viewer == camera();
}

void ui::layOut() {
    Canvas::fitAll();
    refreshLayouts();
}

} // namespace fb
