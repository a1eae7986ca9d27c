#pragma once

#include "engine/assets/sprite.hpp"
#include "engine/core/object.hpp"
#include "kit/palette.hpp"

namespace fb {
class Text;
}

namespace fb::kit {

struct LabelLook {
    float size = 56;
    /// Light text gets a soft shadow.
    Color color = colors::white;
    /// For text over a busy picture.
    Color outline = colors::clear;
};

/// Centred text that shrinks to fit its place.
Text& label(ObjectArg parent, std::string name, std::string text, const Place& place, const LabelLook& look = {});

struct PillLook {
    /// Shown at the left end.
    Sprite icon;
    /// Cream or ink suit most settings.
    Hue hue = ink;
};

/// A score, a count or a level number on a rounded plate. The plate is the text's parent, and bears the name.
Text& pill(ObjectArg parent, std::string name, std::string text, const Place& place, const PillLook& look = {});

/// The usual place of a game's main pill: at the top, between the overlay's two buttons.
inline const Place topCentre{.at = {0, -110}, .size = {400, 120}, .anchor = anchor::top};

/// A short message that pops up and fades away each time that its animator gets the trigger.
Object& notice(ObjectArg parent, std::string text, const Place& place, std::string trigger);

/// 1260 as "1,260".
std::string grouped(long long number);

} // namespace fb::kit
