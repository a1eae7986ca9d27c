/*
 * Builds labels, pills and pop-up notices, and writes numbers with commas. Pills and notices are a
 * plate with a label inside, so their words follow the same shadow rule as a plain label.
 */
#include "kit/labels.hpp"

#include "engine/animation/animator.hpp"
#include "engine/ui/builders.hpp"
#include "kit/buttons.hpp"

namespace fb::kit {
namespace {

// Weighs the channels by how bright they look: white gives 1 and cream about 0.97, while amber's
// main shade stays just under the limit at about 0.70.
bool isLight(Color color) {
    return 0.3f * color.r + 0.59f * color.g + 0.11f * color.b > 0.72f;
}

} // namespace

Text& label(ObjectArg parent, std::string name, std::string text, const Place& place, const LabelLook& look) {
    TextStyle style{.size = look.size, .color = look.color};
    style.outline.color = look.outline;
    if (isLight(look.color)) style.shadow.color = ink.lip.withAlpha(0.35f);
    return addText(parent, std::move(name), std::move(text), place, style);
}

Text& pill(ObjectArg parent, std::string name, std::string text, const Place& place, const PillLook& look) {
    const float height = place.size.y;
    Image& plate = addPlate(parent, std::move(name), place,
                            {.color = look.hue.main.withAlpha(isLight(look.hue.main) ? 1 : 0.88f), .radius = height});
    const float iconRoom = look.icon ? height * 0.7f : 0;
    if (look.icon) {
        icon(plate, "Icon", look.icon,
             {.at = {height * 0.56f, 0}, .size = Vec2{height * 0.66f}, .anchor = anchor::left});
    }
    // Shifting the inset by half the icon's room takes that room off the left alone: with an icon,
    // a height of 100 leaves 95 on the left and 25 on the right.
    const Place inside{.at = {iconRoom / 2, 0}, .size = {-height / 2 - iconRoom, -height / 8}, .anchor = anchor::fill};
    // Cream is told by its name; other hues get white words, however light they are.
    const Color color = look.hue.name == cream.name ? ink.main : colors::white;
    return label(plate, "Label", std::move(text), inside, {.size = height * 0.58f, .color = color});
}

Object& notice(ObjectArg parent, std::string text, const Place& place, std::string trigger) {
    Image& plate = addPlate(parent, "Notice", place, {.color = ink.main.withAlpha(0.92f), .radius = 56});
    label(plate, "Label", std::move(text), {.size = {-70, -20}, .anchor = anchor::fill}, {.size = 48});
    Object& object = plate.object();
    // Alpha starts at 0 and the clip ends at 0 after two seconds, so the notice stays active but
    // unseen between triggers.
    auto& group = object.add<CanvasGroup>(0.f);
    const Clip appear =
        Clip().alpha(group, {{0, 0}, {0.12f, 1}, {1.7f, 1}, {2, 0}}).scale({{0, 0.7f}, {0.25f, 1, Ease::OutBack}});
    object.add<Animator>().onTrigger(std::move(trigger), appear).setUnscaled();
    return object;
}

std::string grouped(long long number) {
    const std::string digits = std::to_string(number);
    const std::size_t firstDigit = number < 0 ? 1 : 0;
    std::string text = digits.substr(0, firstDigit);
    for (std::size_t at = firstDigit; at < digits.size(); ++at) {
        // A comma goes where a multiple of three digits remains, but not straight after the sign:
        // -126 stays as it is, and -1260 becomes -1,260.
        if (at > firstDigit && (digits.size() - at) % 3 == 0) text += ',';
        text += digits[at];
    }
    return text;
}

} // namespace fb::kit
