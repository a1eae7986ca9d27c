#pragma once

#include "engine/assets/sprite.hpp"
#include "engine/core/object.hpp"
#include "engine/core/per_run.hpp"
#include "kit/palette.hpp"

namespace fb {
class Button;
class Image;
} // namespace fb

namespace fb::kit {

/// A raised, rounded plate with a lip, a highlight and a soft shadow, of any size. It takes no touches.
Object& slab(ObjectArg parent, std::string name, const Place& place, const Hue& hue);
/// Gives a slab, or a button made of one, another colour.
void setHue(ObjectArg slab, const Hue& hue);

/// A picture that keeps its shape within its place.
Image& icon(ObjectArg parent, std::string name, const Sprite& picture, const Place& place);

struct ButtonLook {
    std::string label;
    /// Fills a button without a label, and otherwise stands to the label's left.
    Sprite icon;
    Hue hue = mint;
    /// For a button whose handler plays a sound of its own.
    bool silent = false;
};

inline const Vec2 squareButton{140, 140};
inline const Vec2 wideButton{680, 160};

/// A slab that squashes when pressed and dims while it is not interactable. Its children are "Label" and "Icon".
Button& button(ObjectArg parent, std::string name, const Place& place, const ButtonLook& look);
/// The quiet choice beside a button: "No thanks".
Button& textButton(ObjectArg parent, std::string name, std::string label, const Place& place,
                   Color color = mutedOnLight);
/// Makes a button of any interface object, with the same squash and click.
Button& pressable(ObjectArg object, bool silent = false);

/// A cream tile that shows one of several things to choose from, such as a skin.
Button& choice(ObjectArg parent, std::string name, const Place& place, const Sprite& picture);
/// Rings the chosen tile and gives it a tick.
void setChosen(ObjectArg choice, bool chosen);

/// A small round mark on the top right corner of a button. "kit/video" says that it costs an advertisement.
Object& badge(ObjectArg button, const Sprite& picture, float size = 72);

/// Raised by each click that is not silent. The shell answers it with the click sound.
inline PerRun<Event<>> clicked;

} // namespace fb::kit
