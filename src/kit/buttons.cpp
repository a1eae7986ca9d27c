/*
 * Builds buttons and tiles from a slab picture, a face and pressable(), which adds the click, the
 * squash and the dimming. button(), textButton() and choice() differ in what they lay under
 * pressable(). Later changes find their parts by the child names "Slab" and "Chosen", so those
 * names have to stay.
 */
#include "kit/buttons.hpp"

#include "engine/ui/builders.hpp"
#include "kit/flex.hpp"
#include "kit/labels.hpp"

namespace fb::kit {
namespace {

/// The slab's picture at full size: its least height, its lip, and the room around it that its shadow takes.
constexpr float slabSide = 120;
constexpr float lipHeight = 12;
constexpr float shadowRoom = 20;
constexpr float shadowDrop = 8;

Sprite slabPicture(const Hue& hue) {
    return fmt::format("kit/slab_{}", hue.name);
}

void squash(Flex& flex, bool pressed) {
    // Starts from the present factor, so that a quick release during the press does not jump.
    const Vec2 from = flex.factor(Flex::Press);
    if (pressed) {
        flex.animate(Flex::Press, from, {0.95f, 0.91f}, 0.06f);
    } else {
        flex.animate(Flex::Press, from, {1, 1}, 0.22f).ease(Ease::OutBack);
    }
}

void addFace(Object& button, const ButtonLook& look) {
    const Vec2 size = button.rect().size();
    // The lip takes up the bottom, so the face is centred above the middle: by 6 at a height of
    // 120 or more, by 3 at 60.
    const float lift = lipHeight / 2 * std::min(1.f, size.y / slabSide);
    const float side = std::min(size.x, size.y);
    if (look.label.empty()) {
        if (look.icon) icon(button, "Icon", look.icon, {.at = {0, lift}, .size = Vec2{side * 0.6f}});
        return;
    }
    const float margin = std::min(side * 0.22f, size.x * 0.08f);
    const float iconRoom = look.icon ? side * 0.62f : 0;
    // On a button of 680 by 160 with an icon, the margin is 35.2 and the icon's room 99.2, so the
    // words get 510.4 and move 49.6 to the right.
    const Place words{.at = {iconRoom / 2, lift}, .size = {size.x - 2 * margin - iconRoom, size.y * 0.7f}};
    const Color color = look.hue.name == cream.name ? ink.main : colors::white;
    const Text& text =
        label(button, "Label", look.label, words, {.size = std::max(side * 0.42f, 40.f), .color = color});
    if (look.icon) {
        // The icon follows the words' real width, but no further than their box. With words 200
        // wide it stands at -109.6, and the pair spans about -148 to 150, centred as a whole.
        const float textWidth = std::min(text.preferredSize().x, words.size.x);
        icon(button, "Icon", look.icon, {.at = {-textWidth / 2 - side * 0.06f, lift}, .size = Vec2{side * 0.48f}});
    }
}

} // namespace

Object& slab(ObjectArg parent, std::string name, const Place& place, const Hue& hue) {
    Object& box = addBox(parent, std::move(name), place);
    // Read from the box, since a place that stretches with its parent holds only a difference in
    // size.
    const Vec2 size = box.rect().size();
    const float side = std::min(size.x, size.y);
    // Small slabs shrink their lip and shadow too: a side of 60 halves them. A side of 0 keeps a
    // scale of 1.
    const float scale = side > 0 ? std::min(1.f, side / slabSide) : 1;
    const Place withShadow{
        .at = {0, -shadowDrop * scale}, .size = Vec2{2 * shadowRoom * scale}, .anchor = anchor::fill};
    addImage(box, "Slab", slabPicture(hue), withShadow, {.pixelScale = scale});
    return box;
}

// Only the picture changes; the words keep the colour that addFace chose for the first hue.
void setHue(ObjectArg slab, const Hue& hue) {
    slab->child("Slab").require<Image>().setSprite(slabPicture(hue));
}

Image& icon(ObjectArg parent, std::string name, const Sprite& picture, const Place& place) {
    return addImage(parent, std::move(name), picture, place, {.preserveAspect = true});
}

// Call it once for an object: a second call would reuse the button and its Flex but add the
// handlers again, and each click would be raised twice.
Button& pressable(ObjectArg object, bool silent) {
    auto& button = object->getOrAdd<Button>();
    auto& flex = object->getOrAdd<Flex>();
    button.pressedChanged.subscribe(flex, [&flex](bool pressed) { squash(flex, pressed); });
    button.interactableChanged.subscribe(
        flex, [&flex](bool usable) { flex.object().getOrAdd<CanvasGroup>().setAlpha(usable ? 1 : 0.55f); });
    if (!silent) button.onClick([] { (*clicked)(); });
    return button;
}

Button& button(ObjectArg parent, std::string name, const Place& place, const ButtonLook& look) {
    Object& body = slab(parent, std::move(name), place, look.hue);
    addFace(body, look);
    return pressable(body, look.silent);
}

Button& textButton(ObjectArg parent, std::string name, std::string text, const Place& place, Color color) {
    Object& body = addBox(parent, std::move(name), place);
    label(body, "Label", std::move(text), fillParent(), {.size = 52, .color = color});
    return pressable(body);
}

Button& choice(ObjectArg parent, std::string name, const Place& place, const Sprite& picture) {
    Object& tile = slab(parent, std::move(name), place, cream);
    icon(tile, "Icon", picture, {.at = {0, lipHeight / 2}, .size = {-34, -40}, .anchor = anchor::fill});
    Image& ring = addImage(tile, "Chosen", "kit/frame", fillParent(-8), {.color = mint.main});
    // The tick hangs on the ring, so setChosen shows or hides both with one switch.
    Image& tick =
        addImage(ring, "Tick", "kit/disc_mint", {.at = {-18, 18}, .size = {60, 60}, .anchor = anchor::bottomRight});
    icon(tick, "Check", "kit/check", {.at = {0, 2}, .size = {32, 32}});
    ring.object().setActive(false);
    return pressable(tile);
}

void setChosen(ObjectArg choice, bool chosen) {
    choice->child("Chosen").setActive(chosen);
}

Object& badge(ObjectArg button, const Sprite& picture, float size) {
    const Place corner{.at = Vec2{-size * 0.22f}, .size = Vec2{size}, .anchor = anchor::topRight};
    Image& disc = addImage(button, "Badge", "kit/disc_cream", corner);
    icon(disc, "Mark", picture, {.at = {0, size * 0.03f}, .size = Vec2{size * 0.54f}});
    return disc.object();
}

} // namespace fb::kit
