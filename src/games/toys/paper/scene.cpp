/*
 * Builds the "Paper" scene: the sheet with its trigger, the sliding crusher below it and a hint
 * that goes at the first touch. The two toys meet only through their triggers and the crusher's
 * tag, which Paper checks on contact.
 */
#include "engine/core/core.hpp"
#include "engine/input/touch_events.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/builders.hpp"
#include "games/toys/paper/paper.hpp"
#include "kit/hand.hpp"
#include "shell/audio/sound_manager.hpp"
#include "shell/flow/next_game_icon.hpp"

namespace fb::paper {
namespace {

void buildScene(Object& scene) {
    addCamera(scene);
    addBackdrop(scene, "paper/cutting_mat");
    addNextGameIcon(scene);

    Object& sheet = scene.addChild("Sheet", Vec2{0, 2});
    // The trigger takes the sheet's drawn size, so the renderer has to be added first.
    addBoxCollider(sheet, sheet.add<SheetRenderer>("paper/sheet").drawnSize(), {.trigger = true});
    sheet.add<Paper>().crushedPaperSprite = "paper/crushed";
    sheet.add<TouchEvents>().down.subscribe([] { SoundManager::Instance->PlayPageFlipSound(); });

    Object& crusher =
        addSprite(scene, "paper/crusher", {.at = {-2.5f, -5.15f}, .order = 1}).object().setTag(std::string{crusherTag});
    // Only the toothy mouth eats the sheet, not the eyes above it.
    addBoxCollider(crusher, {3.6f, 1.4f}, {.offset = {0, -0.5f}, .trigger = true});
    // With the default range of 5, the crusher slides from x = -2.5 to 2.5, evenly about the
    // centre.
    crusher.add<PaperCrusher>();

    kit::hand(addCanvas(scene, "Hint"), {.path = {{120, 300}, {260, 0}},
                                         .caption = "Drag the sheet",
                                         .captionAt = {0, 850},
                                         .hidesAtFirstTouch = true});
}

} // namespace

void install() {
    scenes::define("Paper", buildScene);
}

} // namespace fb::paper
