#pragma once

#include "engine/core/object.hpp"

#include <optional>

/// Where interface objects are on the screen, whatever kind of canvas they are on. An object that is on no canvas is
/// taken as the main camera sees it.
namespace fb::ui {

/// The point of the object's plane that lies under a screen point, in the object's own space and in the world.
/// Dragging is `item.setLocalPosition(ui::screenToLocal(item.parent(), finger))`.
Vec2 screenToLocal(ObjectArg object, Vec2 screenPoint);
Vec3 screenToWorld(ObjectArg object, Vec2 screenPoint);
Vec2 localToScreen(ObjectArg object, Vec2 localPoint);
/// Where the object's pivot is.
inline Vec2 screenPosition(ObjectArg object) {
    return localToScreen(object, {0, 0});
}
/// The upright box around the object's rectangle.
Rect screenRect(ObjectArg object);
/// Whether a screen point lies in the object's rectangle, grown by a margin.
bool contains(ObjectArg object, Vec2 screenPoint, float margin = 0);

/// What the screen's edges and the masks above leave of `screenRect`. Nothing for an object that is inactive, out
/// of sight, on a disabled canvas or in a group that has faded out.
std::optional<Rect> visibleRect(ObjectArg object);

/// The elements that take touches at a screen point, over all canvases, topmost first.
std::vector<Object*> raycast(Vec2 screenPoint);
Object* topmostAt(Vec2 screenPoint);
/// Whether there is any such element where the pointer is, or last was.
bool pointerOverUi();

} // namespace fb::ui
