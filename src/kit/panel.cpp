#include "kit/panel.hpp"

#include "engine/ui/builders.hpp"
#include "engine/ui/screen_change.hpp"
#include "kit/effects.hpp"

namespace fb::kit {
namespace {

constexpr float sideMargin = 70;
constexpr float bottomMargin = 64;
constexpr float belowRibbon = 110;
constexpr float withoutRibbon = 40;
constexpr float ribbonHeight = 168;
/// As long as the card takes to spring in.
constexpr float openingSeconds = 0.28f;

/// Marks a panel's screen, and keeps the open ones in the order in which they opened.
class PanelScreen : public Component {
public:
    static inline PerRun<std::vector<Ref<PanelScreen>>> open;

private:
    void onEnable() override {
        open->push_back(*this);
        ui::changeScreenFor(openingSeconds, &object());
    }
    void onDisable() override {
        std::erase_if(*open, [this](const Ref<PanelScreen>& one) { return one.get() == this; });
    }
};

} // namespace

Object* openPanel() {
    std::erase_if(*PanelScreen::open, [](const Ref<PanelScreen>& one) { return !one; });
    return PanelScreen::open->empty() ? nullptr : &PanelScreen::open->back()->object();
}

Object& shield(ObjectArg parent, std::string name, Color color) {
    return addBlocker(parent, std::move(name), color).object();
}

Panel::Panel(ObjectArg parent, std::string name, const PanelLook& look)
    : screen_(shield(parent, std::move(name))), filled_(look.title.empty() ? withoutRibbon : belowRibbon) {
    screen_->setActive(look.startsShown).add<CanvasGroup>();
    screen_->add<PanelScreen>();
    card_ = addImage(screen_, "Card", "kit/card", {.at = {0, look.lift}, .size = {look.width, filled_ + bottomMargin}})
                .object();
    popInWhenShown(card_);
    if (!look.title.empty()) {
        const Place onTopEdge{.size = {look.width - 220, ribbonHeight}, .anchor = anchor::top};
        Object& ribbon = slab(card_, "Ribbon", onTopEdge, look.hue);
        title_ = label(ribbon, "Title", look.title, {.at = {0, 6}, .size = {-70, -44}, .anchor = anchor::fill},
                       {.size = 84});
    }
    if (look.icon) picture(look.icon);
}

Place Panel::nextRow(float height, float gap) {
    const float width = card_->rect().size().x;
    const float centre = filled_ + gap + height / 2;
    filled_ += gap + height;
    card_->rect().setSize({width, filled_ + bottomMargin});
    return {.at = {0, -centre}, .size = {width - 2 * sideMargin, height}, .anchor = anchor::top};
}

Image& Panel::picture(const Sprite& sprite, float height) {
    return icon(card_, "Picture", sprite, nextRow(height, 24));
}

Text& Panel::bigNumber(std::string text) {
    return label(card_, "Number", std::move(text), nextRow(160, 8), {.size = 130, .color = ink.main});
}

Text& Panel::caption(std::string text) {
    return label(card_, "Caption", std::move(text), nextRow(66, 6), {.size = 48, .color = mutedOnLight});
}

Text& Panel::paragraph(std::string text, int lines) {
    const Place place = nextRow(64.f * static_cast<float>(lines), 24);
    return label(card_, "Paragraph", std::move(text), place, {.size = 50, .color = ink.light});
}

Button& Panel::button(std::string name, const ButtonLook& look) {
    Place place = nextRow(wideButton.y, 36);
    place.size.x = std::min(place.size.x, wideButton.x);
    return kit::button(card_, std::move(name), place, look);
}

Button& Panel::textButton(std::string name, std::string label) {
    Button& button = kit::textButton(card_, std::move(name), std::move(label), nextRow(120, 16));
    // The words need less room below them than the finger does.
    filled_ -= 20;
    nextRow(0, 0);
    return button;
}

Button& Panel::closeButton(bool silent) {
    const Place corner{.at = {-30, -20}, .size = {120, 120}, .anchor = anchor::topRight};
    return kit::button(card_, "Close", corner, {.icon = "kit/close", .hue = coral, .silent = silent});
}

Object& Panel::row(std::string name, float height) {
    return addBox(card_, std::move(name), nextRow(height, 24));
}

} // namespace fb::kit
