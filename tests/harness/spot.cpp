/*
 * Turns objects, names and world positions into points on the screen, and tells whether a finger
 * there would reach the object. Everything starts from the middle of what shows of an object; one
 * without such a middle can be neither found nor touched. A lookup by name prefers reachable
 * objects but settles for a covered one, so being found does not mean that a tap will arrive.
 */
#include "harness/spot.hpp"

#include "engine/core/scene.hpp"
#include "engine/core/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/text_renderer.hpp"
#include "engine/ui/screen_change.hpp"
#include "engine/ui/ui.hpp"

#include <stdexcept>

namespace fb {
namespace {

bool isInterface(const Object& object) {
    return object.hasRect() && object.getInParents<Canvas>();
}

/// The middle of what shows of the object, if anything does.
std::optional<Vec2> shownMiddle(Object& object) {
    if (!object.isActive()) return std::nullopt;
    // A clipped element gives the middle of its visible part, not of its whole rectangle. One with
    // an empty rectangle is treated as a single point below.
    if (isInterface(object) && !object.rect().local().empty()) {
        const std::optional<Rect> visible = ui::visibleRect(object);
        return visible ? std::optional(visible->centre()) : std::nullopt;
    }
    // Outside a canvas, a position on the screen depends on the main camera.
    if (!object.getInParents<Canvas>() && !Camera::findMain()) return std::nullopt;
    const Vec2 point = ui::screenPosition(object);
    return Rect{{0, 0}, screen::size()}.contains(point) ? std::optional(point) : std::nullopt;
}

// Returns the first reachable match, else the first that shows but is covered, else null.
template <class Test>
Object* bestShown(const std::vector<Object*>& objects, Test matches) {
    Object* covered = nullptr;
    for (Object* object : objects) {
        if (!matches(*object) || !shownMiddle(*object)) continue;
        if (isReachable(*object)) return object;
        if (!covered) covered = object;
    }
    return covered;
}

Object& requireShown(const std::string& name) {
    if (Object* found = findShown(name)) return *found;
    throw std::runtime_error(fmt::format("Nothing named \"{}\" is on the screen in {}", name, scenes::activeName()));
}

} // namespace

// The point is fixed here and does not follow the object afterwards.
Spot::Spot(ObjectArg object) {
    const std::optional<Vec2> middle = shownMiddle(*object);
    if (!middle) throw std::runtime_error(fmt::format("{} is not on the screen", object->path()));
    point = *middle;
}

Spot::Spot(const std::string& name) : Spot(requireShown(name)) {}

Spot atWorld(Vec3 point) {
    return Spot(Camera::main().worldToScreen(point));
}

// A name goes before a text: even a covered object of that name is chosen over a reachable one
// that shows the text.
Object* findShown(std::string_view name) {
    const std::vector<Object*> objects = activeObjects();
    Object* named = bestShown(objects, [name](const Object& object) { return object.name() == name; });
    if (named) return named;
    return bestShown(objects, [name](const Object& object) { return textOf(object) && *textOf(object) == name; });
}

bool isReachable(Object& object) {
    const std::optional<Vec2> middle = shownMiddle(object);
    if (!middle) return false;
    const Object* top = ui::topmostAt(*middle);
    // With no interface on top, an object of the world can be reached, but a control cannot.
    if (!top) return !object.get<Control>();
    // Just after the screen changes, a finger is not yet let at what the change brought.
    if (!ui::takesPressAt(*middle)) return false;
    const Control* control = top->getInParents<Control>();
    if (control && control->isLive() && !control->usable()) return false;
    // Both directions count: a button is reached through the label on top of it, and a label
    // through the button that holds it.
    return top->isWithin(object) || object.isWithin(*top);
}

const std::string* textOf(const Object& object) {
    if (const Text* text = object.get<Text>(); text && text->isLive()) return &text->text();
    if (const TextRenderer* text = object.get<TextRenderer>(); text && text->isLive()) return &text->text;
    return nullptr;
}

} // namespace fb
