#pragma once

#include "kit/buttons.hpp"
#include "kit/labels.hpp"

namespace fb::kit {

struct PanelLook {
    std::string title;
    Sprite icon;
    /// Of the title's ribbon.
    Hue hue = coral;
    float width = 860;
    /// Moves the card up from the middle of the screen.
    float lift = 0;
    bool startsShown = false;
};

/// A cream card over a dimmed screen that takes every touch. The card grows with each row that is added to it, and
/// pops in whenever its object is activated, also while game time stands still.
///
///     auto panel = kit::panel(canvas, "GameOver", {.title = "Game Over", .icon = "kit/trophy"});
///     game.finalScore = panel.bigNumber();
///     panel.button("Replay", {.label = "Play again"}).onClick.subscribe(game, &Game::replay);
///     game.gameOverPanel = panel.object();
class Panel {
public:
    Panel(ObjectArg parent, std::string name, const PanelLook& look);

    /// The whole screen, with a `CanvasGroup`. Activate it to open the panel.
    Object& object() const { return *screen_; }
    Object& card() const { return *card_; }
    /// The text on the ribbon; empty for a panel without a title.
    Ref<Text> title() const { return title_; }

    Image& picture(const Sprite& sprite, float height = 240);
    Text& bigNumber(std::string text = "0");
    /// One quiet line, such as the best score.
    Text& caption(std::string text);
    Text& paragraph(std::string text, int lines = 2);
    Button& button(std::string name, const ButtonLook& look);
    Button& textButton(std::string name, std::string label);
    /// A cross on the card's corner. A silent one is for a handler that plays a click of its own.
    Button& closeButton(bool silent = false);
    /// An empty row as wide as the card's inside, for anything else.
    Object& row(std::string name, float height);

private:
    Place nextRow(float height, float gap);

    Ref<Object> screen_;
    Ref<Object> card_;
    Ref<Text> title_;
    float filled_;
};

/// The screen of the panel that was opened last and is still open, or null.
Object* openPanel();

inline Panel panel(ObjectArg parent, std::string name, const PanelLook& look) {
    return {parent, std::move(name), look};
}

/// A sheet over the whole parent that takes every touch: dimming, or with `colors::clear` unseen.
Object& shield(ObjectArg parent, std::string name, Color color = ink.lip.withAlpha(0.72f));

} // namespace fb::kit
