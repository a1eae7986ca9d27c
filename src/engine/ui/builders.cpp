/*
 * Builds interface elements by adding a named child, placing its rectangle and then putting a
 * component on it. The builders all start from `addBox`, directly or through one another, so names
 * and places are handled in a single spot. Those that need inner parts, such as a scroll view or a
 * text field, make the parts first and hand them to the component.
 */
#include "engine/ui/builders.hpp"

namespace fb {
namespace {

constexpr float placeholderAlpha = 0.4f;

// Picks the edge that the content hangs from and grows away from: the top when it scrolls only
// vertically, the left when only horizontally, the top left corner when both. With both off, the
// first test wins and it hangs from the top.
Place contentPlace(const ScrollOptions& options) {
    if (!options.horizontal) return {.anchor = anchor::acrossTop, .pivot = {0.5f, 1}};
    if (!options.vertical) return {.anchor = {{0, 0}, {0, 1}}, .pivot = {0, 0.5f}};
    return {.anchor = anchor::topLeft, .pivot = {0, 1}};
}

} // namespace

Canvas& addCanvas(ObjectArg parent, std::string name, const CanvasOptions& options) {
    Canvas& canvas = addBox(parent, std::move(name)).add<Canvas>(options);
    // `fit` leaves a `World` canvas alone, so its size and scale are set here. At 0.01 units a
    // pixel, a reference of 1080 by 1920 comes to 10.8 by 19.2 units.
    if (canvas.isRoot() && options.mode == CanvasMode::World) {
        canvas.rect().setPlace({.size = options.referenceSize});
        canvas.object().setScale(Canvas::worldUnitsPerPixel);
    }
    canvas.fit();
    return canvas;
}

Object& addBox(ObjectArg parent, std::string name, const Place& place) {
    Object& box = parent->addChild(std::move(name));
    box.rect().setPlace(place);
    return box;
}

Image& addImage(ObjectArg parent, std::string name, const Sprite& sprite, const Place& place, const ImageStyle& style) {
    Image& image = addBox(parent, std::move(name), place).add<Image>(sprite, style);
    // With anchors apart, a size of zero means a stretched rectangle, not an empty one, so the
    // sprite's own size is used only where the anchors meet.
    if (place.size == Vec2{0} && place.anchor.min == place.anchor.max) image.setNativeSize();
    return image;
}

Image& addPlate(ObjectArg parent, std::string name, const Place& place, const PlateStyle& style) {
    return addBox(parent, std::move(name), place).add<Image>(style);
}

Text& addText(ObjectArg parent, std::string name, std::string text, const Place& place, const TextStyle& style) {
    return addBox(parent, std::move(name), place).add<Text>(std::move(text), style);
}

Image& addBlocker(ObjectArg parent, std::string name, Color color, const Place& place) {
    Image& blocker = addPlate(parent, std::move(name), place, {.color = color});
    blocker.setTakesTouches(true);
    return blocker;
}

Button& addButton(ObjectArg parent, std::string name, const Place& place) {
    return addBox(parent, std::move(name), place).add<Button>();
}

ScrollView& addScrollView(ObjectArg parent, std::string name, const Place& place, const ScrollOptions& options) {
    Object& view = addBox(parent, std::move(name), place);
    view.add<Mask>();
    return view.add<ScrollView>(addBox(view, "Content", contentPlace(options)), options);
}

TextField& addTextField(ObjectArg parent, std::string name, const Place& place, const TextFieldOptions& options) {
    Object& field = addBox(parent, std::move(name), place);
    Text& placeholder = addText(field, "Placeholder", options.placeholder, fillParent(), options.style);
    // Multiplied, not set, so that the style's own transparency counts: a style at 0.5 gives a
    // placeholder at 0.2.
    placeholder.setAlpha(placeholder.alpha() * placeholderAlpha);
    Text& label = addText(field, "Text", "", fillParent(), options.style);
    return field.add<TextField>(label, placeholder, options.letterLimit);
}

} // namespace fb
