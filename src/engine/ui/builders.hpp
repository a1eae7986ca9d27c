#pragma once

#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/text_field.hpp"

// Each of these adds one named child. Later children cover earlier ones.
namespace fb {

/// A canvas below another one fills its parent and sorts by its own order.
Canvas& addCanvas(ObjectArg parent, std::string name, const CanvasOptions& options = {});
/// An empty rectangle, to hold other things.
Object& addBox(ObjectArg parent, std::string name, const Place& place = fillParent());
/// A place that comes to no size gives the sprite's own.
Image& addImage(ObjectArg parent, std::string name, const Sprite& sprite, const Place& place = {},
                const ImageStyle& style = {});
Image& addPlate(ObjectArg parent, std::string name, const Place& place, const PlateStyle& style);
Text& addText(ObjectArg parent, std::string name, std::string text, const Place& place, const TextStyle& style = {});

/// A plain rectangle that keeps fingers from whatever lies under it.
Image& addBlocker(ObjectArg parent, std::string name, Color color = colors::clear, const Place& place = fillParent());
/// A button that is only an area, until it is given children.
Button& addButton(ObjectArg parent, std::string name, const Place& place);
/// A masked view with an empty child "Content", which hangs from its top or its left edge. Give that a size, or a
/// layout and a `SizeFitter`.
ScrollView& addScrollView(ObjectArg parent, std::string name, const Place& place, const ScrollOptions& options = {});

struct TextFieldOptions {
    std::string placeholder;
    int letterLimit = 0;
    TextStyle style;
};
TextField& addTextField(ObjectArg parent, std::string name, const Place& place, const TextFieldOptions& options = {});

} // namespace fb
