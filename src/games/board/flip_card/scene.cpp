/*
 * Builds the pairs scene and wires its cards, table, counter and buttons together. The theme is
 * chosen first, from the level that an earlier visit left in FlipCardCanvasManager, because the
 * backdrop, cards and pictures are all made from it. The scene holds enough cards for the largest
 * deal, and the table later switches off those it doesn't need. Each card's animator calls back
 * into the card halfway through a turn, and at the end of a reset.
 */
#include "engine/core/scene.hpp"
#include "engine/render/render.hpp"
#include "engine/ui/ui.hpp"
#include "games/board/flip_card/cards.hpp"
#include "kit/kit.hpp"
#include "shell/shell.hpp"

namespace fb::flip_card {
namespace {

/// Each level is dealt from a set of its own, on cards and in a place that suit it; later levels go round again.
struct Theme {
    const char* backdrop;
    const char* back;
    const char* front;
    std::array<const char*, 10> pictures;
    Color prompt = colors::white;
};

const Theme themes[] = {
    {"reef",
     "back",
     "front_sky",
     {"octopus", "fish", "crab", "turtle", "whale", "shell", "penguin", "puffer", "jellyfish", "dolphin"}},
    {"orchard",
     "back_fruit",
     "front_mint",
     {"apple", "banana", "grapes", "watermelon", "strawberry", "cherries", "pineapple", "lemon", "peach", "kiwi"},
     kit::ink.main},
    {"farm",
     "back_farm",
     "front_amber",
     {"cow", "pig", "horse", "rabbit", "dog", "cat", "chicken", "sheep", "goat", "duck"}},
    {"sweetshop",
     "back_sweets",
     "front_coral",
     {"doughnut", "cupcake", "lollipop", "candy", "chocolate", "cookie", "shortcake", "icecream", "custard", "honey"}},
};

const Theme& themeOfThisLevel() {
    // On the first visit no manager exists yet, which counts as level 0. With four themes, level 5
    // gives 5 % 4 = 1, the orchard.
    const int level = FlipCardCanvasManager::instance ? FlipCardCanvasManager::instance->currentLevel : 0;
    return themes[static_cast<std::size_t>(level) % std::size(themes)];
}

std::string art(const char* name) {
    return std::string("flip_card/") + name;
}

constexpr float turnTime = 0.28f;

/// The card narrows to its edge, where it changes sides, and widens again.
Clip turnOver(const char* name, FlipCardItem& card, void (FlipCardItem::*changeSide)()) {
    // The width reaches 0 at 0.14 s, and the event fires at that same moment, so the change of
    // sprite is hidden. The height swells to 1.14 on the way.
    return Clip(name)
        .stretch({{0, {1, 1}}, {turnTime / 2, {0, 1.14f}, Ease::InQuad}, {turnTime, {1, 1}, Ease::OutQuad}})
        .event(turnTime / 2, card, changeSide);
}

FlipCardItem& addCard(ObjectArg grid, const Theme& theme) {
    Object& cell = addBox(grid, "Cell", {});
    // The face has to be a direct child of the cell, because FlipCardItem::cell() takes the parent
    // of the card's own object.
    Image& face = addImage(cell, "Card", art(theme.front));
    auto& card = face.object().add<FlipCardItem>();
    card.cardImg = face;
    card.cardSpr = face.sprite();
    card.defaultCardSpr = art(theme.back);
    // The first picture only fills the place until InitializeGame deals the card its own.
    card.cardItem = addImage(face, "Picture", art(theme.pictures[0]), {.at = {0, 6}});
    card.cardBtn = face.object().add<Button>();
    card.animator = face.object()
                        .add<Animator>()
                        .addState(turnOver(flipState, card, &FlipCardItem::FlipCard))
                        .addState(turnOver(resetState, card, &FlipCardItem::ResetFlipCardAnimation)
                                      .event(turnTime, card, &FlipCardItem::ResetFunc));
    ParticleSystem& sparkles = kit::addBurst(cell, "Match", {.kind = kit::Burst::Sparkles, .radius = 240});
    // The burst starts inactive and plays by itself when switched on, so CheckMatchingCards only
    // has to activate the object.
    sparkles.options.autoPlay = true;
    card.matchParticle = sparkles.object().setActive(false);
    return card;
}

void buildScene(Object& scene) {
    addCamera(scene);
    const Theme& theme = themeOfThisLevel();
    addBackdrop(scene, art(theme.backdrop));
    addNextGameIcon(scene);
    scene.addChild("FlipCardCanvasManager").add<FlipCardCanvasManager>();
    auto& table = scene.addChild("FlipCardManager").add<FlipCardManager>();

    Canvas& canvas = addCanvas(scene, "Hud");
    table.CounterText = kit::pill(canvas, "Flips", "0", kit::topCentre, {.icon = art(theme.back), .hue = kit::cream});
    kit::label(canvas, "Prompt", "Find the pairs", {.at = {0, 738}, .size = {600, 70}},
               {.size = 52, .color = theme.prompt});
    // The tallest deal just fits: five rows of 190 with four gaps of 90 make 1310 of the 1320
    // available.
    table.grid = addBox(canvas, "Cards", {.at = {0, 35}, .size = {1000, 1320}})
                     .add<GridLayout>(GridOptions{.align = anchor::centre});
    // Ten pictures with two cards each give the 20 cards of the largest layout. Pairs are not
    // fixed here: the table deals the pictures anew by index.
    for (const char* picture : theme.pictures) {
        table.spriItems.emplace_back(art(picture));
        table.flipCardsObj.emplace_back(addCard(table.grid, theme));
        table.flipCardsObj.emplace_back(addCard(table.grid, theme));
    }
    // The button also works during the pause after a win; advanceAfterPause then finds the level
    // changed and leaves it alone.
    kit::button(canvas, "Skip", {.at = {0, -712}, .size = {340, 124}},
                {.label = "Skip", .icon = "kit/skip", .hue = kit::violet})
        .onClick(table, &FlipCardManager::ResetGame);
    table.winParticles = kit::addBurst(canvas, "Win", {.kind = kit::Burst::Confetti, .radius = 900, .count = 110});
}

} // namespace

void install() {
    scenes::define("FlipCard", buildScene);
}

} // namespace fb::flip_card
