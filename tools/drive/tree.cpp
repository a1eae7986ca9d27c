/*
 * Writes what is on the screen into the journal, one line for an object, parents before their
 * children. The layout is refreshed first, then the scene's root and the persistent root are
 * walked in depth. An object's rectangle comes from its canvas or, for a live and visible
 * renderer, through the main camera. One without a rectangle gets no line, but its children are
 * still visited.
 */
#include "drive/tree.hpp"

#include "drive/output.hpp"
#include "engine/core/core.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/system.hpp"
#include "engine/ui/ui.hpp"
#include "harness/spot.hpp"

namespace fb::drive {
namespace {

std::optional<Rect> shownRect(Object& object) {
    if (object.hasRect() && object.getInParents<Canvas>()) return ui::visibleRect(object);
    const Renderer* renderer = object.get<Renderer>();
    const Camera* camera = Camera::findMain();
    if (!renderer || !renderer->isLive() || !camera || !renderer->isVisible()) return std::nullopt;
    const Rect bounds = renderer->bounds();
    const Vec2 corner = camera->worldToScreen(Vec3{bounds.min, object.position().z});
    const Vec2 opposite = camera->worldToScreen(Vec3{bounds.max, object.position().z});
    return Rect{glm::min(corner, opposite), glm::max(corner, opposite)};
}

void recordBranch(Object& object, platform::Journal& journal) {
    // An inactive object ends the walk here, so its whole branch stays out.
    if (!object.isActive()) return;
    if (const std::optional<Rect> rect = shownRect(object)) {
        // Screen y is flipped to count from the top: on a screen 1920 high, a rectangle from y
        // 1700 to 1800 is recorded at y 120, height 100.
        const std::string box =
            fmt::format("[{},{},{},{}]", std::lround(rect->min.x), std::lround(screen::height() - rect->max.y),
                        std::lround(rect->width()), std::lround(rect->height()));
        std::vector<Field> fields{{"name", object.name()}, {"path", object.path()}, literal("rect", box)};
        if (const std::string* text = textOf(object)) fields.push_back({"text", *text});
        journal.record("object", std::move(fields));
    }
    for (Object* child : object.children()) recordBranch(*child, journal);
}

} // namespace

void recordTree(platform::Journal& journal) {
    ui::layOut();
    recordBranch(scenes::root(), journal);
    recordBranch(scenes::persistentRoot(), journal);
}

} // namespace fb::drive
