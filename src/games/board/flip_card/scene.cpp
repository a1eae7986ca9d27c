#include "engine/core/scene.hpp"
#include "engine/render/render.hpp"
#include "engine/ui/ui.hpp"
#include "games/board/flip_card/cards.hpp"
#include "kit/kit.hpp"
#include "shell/shell.hpp"

namespace fb::flip_card {
namespace {

constexpr std::array pictures{"octopus", "fish",    "crab",   "turtle",    "whale",
                              "shell",   "penguin", "puffer", "jellyfish", "dolphin"};
constexpr float turnTime = 0.28f;

/// The card narrows to its edge, where it changes sides, and widens again.
Clip turnOver(const char* name, FlipCardItem& card, void (FlipCardItem::*changeSide)()) {
    return Clip(name)
        .stretch({{0, {1, 1}}, {turnTime / 2, {0, 1.14f}, Ease::InQuad}, {turnTime, {1, 1}, Ease::OutQuad}})
        .event(turnTime / 2, card, changeSide);
}

FlipCardItem& addCard(ObjectArg grid) {
    Object& cell = addBox(grid, "Cell", {});
    Image& face = addImage(cell, "Card", "flip_card/front");
    auto& card = face.object().add<FlipCardItem>();
    card.cardImg = face;
    card.cardSpr = face.sprite();
    card.defaultCardSpr = "flip_card/back";
    card.cardItem = addImage(face, "Picture", "flip_card/fish", {.at = {0, 6}});
    card.cardBtn = face.object().add<Button>();
    card.animator = face.object()
                        .add<Animator>()
                        .addState(turnOver(flipState, card, &FlipCardItem::FlipCard))
                        .addState(turnOver(resetState, card, &FlipCardItem::ResetFlipCardAnimation)
                                      .event(turnTime, card, &FlipCardItem::ResetFunc));
    ParticleSystem& sparkles = kit::addBurst(cell, "Match", {.kind = kit::Burst::Sparkles, .radius = 240});
    sparkles.options.autoPlay = true;
    card.matchParticle = sparkles.object().setActive(false);
    return card;
}

void buildScene(Object& scene) {
    addCamera(scene);
    addBackdrop(scene, "flip_card/reef");
    addNextGameIcon(scene);
    scene.addChild("FlipCardCanvasManager").add<FlipCardCanvasManager>();
    auto& table = scene.addChild("FlipCardManager").add<FlipCardManager>();

    Canvas& canvas = addCanvas(scene, "Hud");
    table.CounterText = kit::pill(canvas, "Flips", "0", kit::topCentre, {.icon = "flip_card/back", .hue = kit::cream});
    kit::label(canvas, "Prompt", "Find the pairs", {.at = {0, 738}, .size = {600, 70}}, {.size = 52});
    table.grid = addBox(canvas, "Cards", {.at = {0, 35}, .size = {1000, 1320}})
                     .add<GridLayout>(GridOptions{.align = anchor::centre});
    for (const char* picture : pictures) {
        table.spriItems.emplace_back(std::string("flip_card/") + picture);
        table.flipCardsObj.emplace_back(addCard(table.grid));
        table.flipCardsObj.emplace_back(addCard(table.grid));
    }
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
