#include "kit/panel.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/clock.hpp"
#include "engine/ui/builders.hpp"
#include "engine/ui/graphic.hpp"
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
/// Longer than any way in or out: a panel that keeps moving for longer, without a pause, moves in place (a pulse, a
/// breath, an idle clip) and takes presses again.
constexpr double longestWaySeconds = 1;

/// Marks a panel's screen, and keeps the open ones in the order in which they opened.
///
/// A panel that moves, however its game moves it (a tween that grows or shrinks it, a fade, a clip of its own
/// animator), is on its way in or out: the screen is changing until it stands still again or is hidden. A game that
/// closes its panel by shrinking or fading it and hides it at the end is seen so without telling anyone. A motion that
/// goes on for longer than any way in or out is the panel's own idle motion, and holds no press back.
class PanelScreen : public Component {
public:
    static inline PerRun<std::vector<Ref<PanelScreen>>> open;

    Ref<Object> card;

private:
    /// What the panel looks like to the eye, as far as its game moves it as a whole.
    struct Pose {
        Vec3 screen;
        Vec3 card;
        float alpha = 1;
        std::string clip;

        bool operator==(const Pose&) const = default;
    };

    Pose pose() const {
        const CanvasGroup* group = object().get<CanvasGroup>();
        const Animator* animator = object().get<Animator>();
        return {object().scale(), card ? card->scale() : Vec3{1}, group ? group->alpha() : 1,
                animator ? animator->state() : std::string{}};
    }

    /// Whether a clip of its own animator, other than the one it rests in, is still playing: it may hold the panel
    /// still for a while before it moves it. Real time bounds it, so that a game that stands still holds no press
    /// back for good.
    bool playsClip(const Pose& now) const {
        const Animator* animator = object().get<Animator>();
        if (!animator || now.clip == rest_.clip) return false;
        const Clip& clip = animator->clip(now.clip);
        return !clip.loops() && clock::realNow() - clipSince_ < clip.length() / std::max(animator->speed(), 0.01f);
    }

    void onEnable() override {
        open->push_back(*this);
        ui::changeScreenFor(openingSeconds, &object());
        // Showing it puts its animator back at rest.
        rest_ = last_ = pose();
        moving_ = moved_ = false;
    }

    void lateUpdate() override {
        const Pose now = pose();
        const double time = clock::realNow();
        if (now.clip != last_.clip) movingSince_ = clipSince_ = time;
        const bool moves = now != last_ || playsClip(now);
        if (moves && !moved_) movingSince_ = time;
        moved_ = moves;
        const bool moving = moves && time - movingSince_ < longestWaySeconds;
        last_ = now;
        if (moving == moving_) return;
        moving_ = moving;
        if (moving) {
            ui::beginScreenChange(object());
        } else {
            ui::endScreenChange(object());
        }
    }

    void onDisable() override {
        std::erase_if(*open, [this](const Ref<PanelScreen>& one) { return one.get() == this; });
        if (std::exchange(moving_, false)) ui::endScreenChange(object());
    }

    Pose rest_;
    Pose last_;
    double clipSince_ = 0;
    double movingSince_ = 0;
    bool moved_ = false;
    bool moving_ = false;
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
    auto& marks = screen_->add<PanelScreen>();
    card_ = addImage(screen_, "Card", "kit/card", {.at = {0, look.lift}, .size = {look.width, filled_ + bottomMargin}})
                .object();
    marks.card = card_;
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
