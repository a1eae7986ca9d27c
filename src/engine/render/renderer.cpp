/*
 * Works out where a renderer lies in the world and whether a camera can see it, and keeps the
 * renderer list in step with what is enabled. Both measurements start from the four corners of the
 * local bounds, taken to the world and then enclosed in an upright rectangle, either there or on a
 * camera's screen.
 */
#include "engine/render/renderer.hpp"

#include "engine/core/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/detail/renderer_list.hpp"

#include <array>
#include <limits>

namespace fb {
namespace {

std::array<Vec3, 4> worldCorners(const Renderer& renderer) {
    const Rect area = renderer.localBounds().value_or(Rect{});
    const Object& object = renderer.object();
    // All four corners are needed, since under a rotation two opposite ones no longer span the
    // area.
    return {object.toWorld(area.min), object.toWorld(Vec2(area.max.x, area.min.y)), object.toWorld(area.max),
            object.toWorld(Vec2(area.min.x, area.max.y))};
}

template <class Project>
Rect enclose(const std::array<Vec3, 4>& corners, Project project) {
    // Starts inside out, so the first corner replaces both limits.
    Rect area{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec3& corner : corners) {
        const Vec2 point = project(corner);
        area = {glm::min(area.min, point), glm::max(area.max, point)};
    }
    return area;
}

} // namespace

bool Renderer::isShownBy(const Camera& camera) const {
    return camera.shownLayers.contains(object().layer());
}

Rect Renderer::bounds() const {
    return enclose(worldCorners(*this), [](Vec3 corner) { return Vec2(corner); });
}

bool Renderer::isVisible() const {
    if (!isLive()) return false;
    // These two passes are not placed by a camera's view of the world, so the corner test does not
    // apply.
    if (pass() == RenderPass::Overlay || pass() == RenderPass::Backdrop) return true;
    const std::array<Vec3, 4> corners = worldCorners(*this);
    return std::ranges::any_of(Camera::all(), [&](const Camera* camera) {
        const Rect onScreen = enclose(corners, [camera](Vec3 corner) { return camera->worldToScreen(corner); });
        // One corner in front is enough, so a large area that reaches behind the camera still
        // counts.
        const bool inFront =
            std::ranges::any_of(corners, [camera](Vec3 corner) { return camera->distanceTo(corner) > 0; });
        return isShownBy(*camera) && inFront && onScreen.grown(1).overlaps({Vec2(0), screen::size()});
    });
}

void Renderer::onEnable() {
    RendererList::current().add(*this);
}

void Renderer::onDisable() {
    RendererList::current().remove(*this);
}

void SortingGroup::onEnable() {
    // Keyed by object, so an object has one entry at a time.
    RendererList::current().groups[&object()] = this;
}

void SortingGroup::onDisable() {
    RendererList::current().groups.erase(&object());
}

} // namespace fb
