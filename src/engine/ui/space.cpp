/*
 * Converts between screen points and the planes of interface objects, and finds which elements
 * take touches. Conversions from the screen send a ray through the camera of the object's canvas
 * and solve for where it meets the object's plane. Raycast walks the canvases from the top for one
 * point, and Survey does so for the whole screen. Both visit later siblings first and children
 * before their parent, so their results run from topmost down, and a change to the rules of one
 * belongs in the other too.
 */
#include "engine/ui/space.hpp"

#include "engine/core/screen.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/detail/touch_targets.hpp"
#include "engine/ui/detail/tree.hpp"

#include <limits>
#include <ranges>

namespace fb::ui {
namespace {

const Camera* cameraOf(const Object& object) {
    const Canvas* canvas = object.getInParents<Canvas>();
    return canvas ? canvas->camera() : Camera::findMain();
}

Ray rayThrough(const Camera* camera, Vec2 screenPoint) {
    // Without a camera, screen points and world positions share the same x and y, as localToScreen
    // also assumes.
    return camera ? camera->screenToRay(screenPoint) : Ray{Vec3{screenPoint, 0}};
}

/// Where a ray meets the object's plane, in its own space. It needs no z axis, which a squash may have flattened.
std::optional<Vec2> pierce(const Object& object, const Ray& ray) {
    const Mat4& pose = object.worldMatrix();
    const Vec3 acrossY = cross(Vec3(pose[1]), ray.direction);
    const float determinant = dot(Vec3(pose[0]), acrossY);
    // Zero when the ray runs along the plane or when an axis of the object is scaled to nothing;
    // no single point exists then.
    if (determinant == 0) return std::nullopt;
    const Vec3 offset = ray.origin - Vec3(pose[3]);
    // Cramer's rule for the two plane axes. For an object at (100, 50) with scale 2 and a ray
    // straight along z through (120, 60), the determinant is 4 and the result (10, 5). The
    // distance along the ray is not worked out, so a plane behind its origin is met as well.
    return Vec2{dot(offset, acrossY), dot(offset, cross(ray.direction, Vec3(pose[0])))} / determinant;
}

bool pierces(Object& object, const Ray& ray, float margin = 0) {
    if (!object.hasRect()) return false;
    // The margin is in the object's own units, so the object's scale changes its size on the
    // screen.
    const Rect area = object.rect().local().grown(margin);
    const std::optional<Vec2> point = pierce(object, ray);
    return point && !area.empty() && area.contains(*point);
}

bool hasPointerHandler(const Object& object) {
    return object.get<PressHandler>() || object.get<ClickHandler>() || object.get<DragHandler>() ||
           object.get<HoverHandler>() || object.get<WheelHandler>();
}

class Raycast {
public:
    Raycast(Vec2 screenPoint, std::size_t most) : most_(most) {
        for (const Canvas* canvas : Canvas::topToBottom()) {
            Object& object = canvas->object();
            ray_ = rayThrough(canvas->camera(), screenPoint);
            if (Inheritance(object).takesTouches) visit(object, Traits(object), false);
        }
    }

    std::vector<Object*> hits;

private:
    void visit(Object& object, const Traits& traits, bool maskedOut) {
        if (!traits.takesTouches || hits.size() >= most_) return;
        // Missing a mask does not end the walk, because a graphic below it that is not maskable
        // can still be hit. The mask applies to the children only; the object itself is judged by
        // the masks above it.
        const bool childrenMaskedOut = maskedOut || (traits.mask && !pierces(object, ray_));
        for (Object* child : object.children() | std::views::reverse) {
            if (!child->activeSelf()) continue;
            const Traits childTraits(*child);
            // A child that leaves this canvas is left to the loop over the canvases, which keeps
            // it in its own place in the order.
            if (!childTraits.leavesParentCanvas()) visit(*child, childTraits, childrenMaskedOut);
        }
        // The children come first because they lie over their parent. They may have filled the
        // list meanwhile, so the limit is checked again.
        if (hits.size() < most_ && isHit(object, traits, maskedOut)) hits.push_back(&object);
    }

    bool isHit(Object& object, const Traits& traits, bool maskedOut) const {
        const Graphic* graphic = object.get<Graphic>();
        // A handler on a canvas is there for what rises to it, and must not make the whole screen a target.
        if (!graphic) return !maskedOut && !traits.canvas && pierces(object, ray_) && hasPointerHandler(object);
        if (!graphic->enabled() || (maskedOut && graphic->maskable())) return false;
        if (!pierces(object, ray_)) return false;
        // The graphic's own setting wins, whether yes or no. Only without one does a handler on
        // the object decide.
        return graphic->takesTouches().value_or(hasPointerHandler(object));
    }

    std::size_t most_;
    Ray ray_;
};

/// The same walk as `Raycast`, for every point at once: each element with the part of the screen that its masks leave.
class Survey {
public:
    Survey() {
        for (const Canvas* canvas : Canvas::topToBottom()) {
            Object& object = canvas->object();
            if (Inheritance(object).takesTouches) visit(object, Traits(object), everywhere);
        }
    }

    std::vector<TouchTarget> targets;

private:
    /// The mask of what no mask holds.
    static constexpr Rect everywhere{Vec2{-std::numeric_limits<float>::infinity()},
                                     Vec2{std::numeric_limits<float>::infinity()}};

    void visit(Object& object, const Traits& traits, const Rect& mask) {
        if (!traits.takesTouches) return;
        // Masks are kept as upright screen boxes here. For a turned mask the box is larger than
        // the mask itself, so an area can reach further than Raycast would allow.
        const Rect childMask = traits.mask ? mask.intersection(screenRect(object)) : mask;
        for (Object* child : object.children() | std::views::reverse) {
            if (!child->activeSelf()) continue;
            const Traits childTraits(*child);
            if (!childTraits.leavesParentCanvas()) visit(*child, childTraits, childMask);
        }
        // This comes after the children, so a parent without a rectangle or with an empty one
        // still lets them be found.
        if (!object.hasRect() || object.rect().local().empty()) return;
        const Graphic* graphic = object.get<Graphic>();
        bool hit = false;
        if (!graphic) {
            hit = !traits.canvas && hasPointerHandler(object);
        } else {
            hit = graphic->enabled() && graphic->takesTouches().value_or(hasPointerHandler(object));
        }
        if (!hit) return;
        Rect area = screenRect(object);
        if (!graphic || graphic->maskable()) area = area.intersection(mask);
        targets.push_back({object, area});
    }
};

} // namespace

Vec2 screenToLocal(ObjectArg object, Vec2 screenPoint) {
    // A plane seen edge on has no point to give, and the object's own origin, its pivot, stands
    // in.
    return pierce(*object, rayThrough(cameraOf(*object), screenPoint)).value_or(Vec2{0});
}

Vec3 screenToWorld(ObjectArg object, Vec2 screenPoint) {
    return object->toWorld(screenToLocal(object, screenPoint));
}

Vec2 localToScreen(ObjectArg object, Vec2 localPoint) {
    const Camera* camera = cameraOf(*object);
    const Vec3 point = object->toWorld(localPoint);
    return camera ? camera->worldToScreen(point) : Vec2(point);
}

Rect screenRect(ObjectArg object) {
    const Rect local = object->hasRect() ? object->rect().local() : Rect{};
    const Vec2 first = localToScreen(object, local.min);
    // Starts from a real corner, since a box starting at zero would stretch to the screen's
    // origin. The other three corners are needed because rotation or perspective can make any of
    // them the outermost.
    Rect box{first, first};
    for (const Vec2& corner : {Vec2{local.max.x, local.min.y}, local.max, Vec2{local.min.x, local.max.y}}) {
        const Vec2 point = localToScreen(object, corner);
        box = {glm::min(box.min, point), glm::max(box.max, point)};
    }
    return box;
}

bool contains(ObjectArg object, Vec2 screenPoint, float margin) {
    return pierces(*object, rayThrough(cameraOf(*object), screenPoint), margin);
}

std::optional<Rect> visibleRect(ObjectArg object) {
    Traits traits(*object);
    const bool hidden = !object->isActive() || (traits.canvas && !traits.canvas->enabled());
    if (hidden || traits.alpha * Inheritance(*object).alpha <= 0) return std::nullopt;

    Rect shown = screenRect(object).intersection({{0, 0}, screen::size()});
    const Graphic* graphic = object->get<Graphic>();
    const bool maskable = !graphic || graphic->maskable();
    // At each check, traits still belongs to the object below above. The walk therefore stops at
    // the object that leaves its parent's canvas, and masks beyond it do not cut the rectangle.
    for (Object* above = object->parent(); maskable && above && !traits.leavesParentCanvas(); above = above->parent()) {
        traits = Traits(*above);
        if (traits.mask) shown = shown.intersection(screenRect(above));
    }
    // A text may have a rectangle of no size, and still be seen.
    if (shown.width() < 0 || shown.height() < 0) return std::nullopt;
    return shown;
}

std::vector<Object*> raycast(Vec2 screenPoint) {
    return Raycast(screenPoint, SIZE_MAX).hits;
}

Object* topmostAt(Vec2 screenPoint) {
    // With a limit of one, the walk stops looking as soon as it has the topmost hit.
    const Raycast cast(screenPoint, 1);
    return cast.hits.empty() ? nullptr : cast.hits.front();
}

std::vector<TouchTarget> touchTargets() {
    return Survey().targets;
}

bool pointerOverUi() {
    return topmostAt(input::position()) != nullptr;
}

} // namespace fb::ui
