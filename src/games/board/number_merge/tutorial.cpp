/*
 * Builds the how-to-play panel, with a looping demonstration of a drop and a merge, and passes its
 * button and sounds on to the game. Everything in the loop hangs on one clip, so pictures and
 * sounds keep the same time. Pressing Play leads to okBtnFromToturials, which destroys this panel
 * and starts the game.
 */
#include "games/board/number_merge/tutorial.hpp"

#include "engine/core/scene.hpp"
#include "engine/ui/ui.hpp"
#include "games/board/number_merge/face.hpp"
#include "games/board/number_merge/game_scene.hpp"
#include "kit/kit.hpp"
#include "shell/audio/sound_manager.hpp"

namespace fb::number_merge {

void ToturialCloseAndGameStartCaller::GameStartCaller() {
    SoundManager::Instance->PlayButtonClickSound();
    // Relies on the tagged camera carrying the GameScene, as buildScene arranges.
    deref(findTagged("MainCamera")).require<GameScene>().okBtnFromToturials();
}

void ToturialCloseAndGameStartCaller::PlayNumberMergSound() {
    SoundManager::Instance->PlayNumberMergSound();
}

void ToturialCloseAndGameStartCaller::PlayNumberDropSound() {
    SoundManager::Instance->PlayNumberDropSound();
}

void buildTutorial(Object& tutorial) {
    using Caller = ToturialCloseAndGameStartCaller;
    tutorial.rect().setPlace(fillParent());
    auto& caller = tutorial.add<Caller>();
    auto panel = kit::panel(tutorial, "Panel", {.title = "How to Play", .hue = kit::sky, .startsShown = true});
    Object& stage = panel.row("Stage", 600);
    // The same lit enamel tray as the board, so the lesson looks like the game.
    addImage(stage, "Well", "number_merge/tray", {.size = {620, 600}});
    // The slot where the two 2s meet, one pitch right of the centre.
    const Vec2 slot{pitch, -190};
    addFace(stage, 8, {-pitch, slot.y});
    addFace(stage, 16, {0, slot.y});
    Image& resting = addFace(stage, 2, slot);
    Image& falling = addFace(stage, 2);
    Image& merged = addFace(stage, 4, slot);
    Image& hand = kit::icon(stage, "Hand", "kit/hand", {.size = {150, 150}});

    Clip show;
    // The block follows the hand to the right, then falls to -4, one pitch above the resting 2 at
    // -190. At 2 seconds it reaches the slot, where both 2s give way to the 4.
    show.on(falling)
        .position({{0.4f, {-pitch, 190}},
                   {1.2f, {pitch, 190}},
                   {1.4f, {pitch, 190}},
                   {1.6f, {pitch, -4}},
                   {1.8f, {pitch, -4}},
                   {2, slot}})
        .active({{0, true}, {2, false}});
    show.on(resting).active({{0, true}, {2, false}});
    show.on(merged).active({{0, false}, {2, true}}).scale({{2, 1.3f}, {2.25f, 1}});
    show.on(hand).position({{0.4f, {30 - pitch, 60}}, {1.2f, {30 + pitch, 60}}}).active({{0, true}, {1.4f, false}});
    show.event(1.6f, caller, &Caller::PlayNumberDropSound).event(2, caller, &Caller::PlayNumberMergSound);
    // Lasting 3 seconds leaves the merged 4 on view for one second before the loop begins again.
    stage.add<Animator>(show.lasting(3).loop());

    panel.paragraph("Tap a lane to drop the block.\nEqual numbers merge!");
    panel.button("Play", {.label = "Play", .icon = "kit/play", .silent = true})
        .onClick(caller, &Caller::GameStartCaller);
}

} // namespace fb::number_merge
