/*
 * Builds a rounded bar and turns an amount from 0 to 1 into the width of its fill. bar() creates
 * the fill without size or colour, then calls setHue and setFillAmount to supply both.
 */
#include "kit/bars.hpp"

#include "engine/ui/builders.hpp"

namespace fb::kit {
namespace {
constexpr float rim = 6;
}

void Bar::setFillAmount(float amount) {
    amount_ = clamp01(amount);
    // A track of 400 by 40 leaves 388 by 28 inside the rim, so half full is 208 wide.
    const Vec2 room = object().rect().size() - 2 * rim;
    // Never narrower than it is high, so that its ends stay round.
    fill_->rect().setSize({lerp(room.y, room.x, amount_), room.y});
    // At 0 the fill would still be a round dot, so it is hidden.
    fill_->setActive(amount_ > 0);
}

void Bar::setHue(const Hue& hue) {
    const float height = object().rect().size().y;
    fill_->require<Image>().setPlate({.color = hue.light, .radius = height, .bottomColor = hue.main});
}

Bar& bar(ObjectArg parent, std::string name, const Place& place, const Hue& hue) {
    const float height = place.size.y;
    Image& track = addPlate(parent, std::move(name), place, {.color = ink.lip.withAlpha(0.6f), .radius = height});
    Image& fill = addPlate(track, "Fill", {.at = {rim, 0}, .anchor = anchor::left, .pivot = {0, 0.5f}}, {});
    const Place streak{
        .at = {0, -height * 0.2f}, .size = {-height * 0.6f, height * 0.12f}, .anchor = anchor::acrossTop};
    addPlate(fill, "Gloss", streak, {.color = colors::white.withAlpha(0.4f), .radius = height});

    auto& bar = track.object().add<Bar>(fill.object());
    bar.setHue(hue);
    bar.setFillAmount(0);
    return bar;
}

} // namespace fb::kit
