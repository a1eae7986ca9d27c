#pragma once

#include "engine/core/object.hpp"

namespace fb::kit {

/// Switches an object on or off, unless it is gone or was never there.
inline void show(ObjectArg object, bool shown = true) {
    if (object) object->setActive(shown);
}

/// Takes any list of objects or components, or a few in braces.
template <class Objects = std::initializer_list<ObjectArg>>
void showAll(const Objects& objects, bool shown = true) {
    for (const auto& object : objects) show(object, shown);
}

/// Shows one of a list and hides the others. An index outside the list hides them all.
template <class Objects>
void showOnly(const Objects& objects, int index) {
    for (int each = 0; each < std::ssize(objects); ++each) show(objects[each], each == index);
}

} // namespace fb::kit
