/*
 * Supplies the scenes that the driver's tests play. Paper and Stamp share a dice table whose
 * stored Stage picks a normal roll, an exception or an abort, while Clackers is covered by a lid.
 * Only Paper gets a player, which sets the stage, launches and rolls.
 */
#include "app/catalogue.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/ui.hpp"
#include "harness/player.hpp"

// The driver's tests bring games of their own, under names from the catalogue.
namespace fb {
namespace {

constexpr int brokenLevel = 3;
constexpr int crashingLevel = 4;

void rollTheDice() {
    const std::vector<int> sides{6, 8, 0, 0};
    const int level = settings::getInt("Stage", 1);
    if (level == brokenLevel) throw std::runtime_error("the dice are lost");
    if (level == crashingLevel) std::abort();
    // A Stage of 0 or less becomes a huge index through the cast, so at throws.
    settings::setInt("Roll", dice().range(0, 1'000'000) * sides.at(static_cast<std::size_t>(level) - 1) + 1);
}

void buildDice(Object& scene) {
    addCamera(scene);
    Canvas& canvas = addCanvas(scene, "Table");
    Object& cup = addBox(canvas, "Cup", {.at = {0, 460}, .size = {600, 400}});
    cup.add<Button>().onClick(rollTheDice);
    addText(cup, "Label", "Roll", fillParent());
}

void buildTrap(Object& scene) {
    addCamera(scene);
    addBox(addCanvas(scene, "Lid", {.order = 5000}), "Blocker", fillParent()).add<Button>();
}

PlayResult play(Harness& game) {
    game.press("Roll");
    return settings::has("Roll") ? PlayResult::Won : PlayResult::Failed;
}

void reach(Harness& game, int level) {
    game.set("Stage", level);
    game.launch("Paper");
}

// Registers the player during static initialisation, before any test runs.
const bool registered = addPlayer({.scenes = {"Paper"}, .play = play, .levels = 4, .reach = reach});

} // namespace

void app::installGames() {
    scenes::define("Paper", buildDice);
    scenes::define("Stamp", buildDice);
    scenes::define("Clackers", buildTrap);
}

} // namespace fb
