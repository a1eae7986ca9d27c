/*
 * Builds the screen on which the player picks one of two games, above a small animated picnic
 * picture. The ZORB_SelectionScene component receives the clicks, drives the tissue animation and
 * may reorder the tiles when it starts. It therefore needs references to both tiles and both
 * tissue images, which are set here while the scene is being built.
 */
#include "engine/animation/animator.hpp"
#include "kit/kit.hpp"
#include "modes/zorb/scenes/scenes.hpp"
#include "modes/zorb/shell/persistent_state.hpp"

namespace fb::zorb {
namespace {

using Selection = ZORB_SelectionScene;

// The title serves as the tile's object name as well as its visible label. The caller attaches the
// click handler to the returned button.
Button& addGame(Object& column, const char* title, const Sprite& picture, const kit::Hue& hue) {
    Object& tile = kit::slab(column, title, {.size = {760, 440}}, hue);
    kit::icon(tile, "Picture", picture, {.at = {0, 55}, .size = {560, 294}});
    kit::label(tile, "Title", title, {.at = {0, -140}, .size = {680, 100}}, {.size = 80});
    return kit::pressable(tile);
}

void addPicnic(Canvas& canvas, Selection& selection) {
    addImage(canvas, "Shadow", "zorb/shadow", {.at = {0, 250}, .size = {1000, 150}, .anchor = anchor::bottom});
    kit::icon(canvas, "Teddy", "zorb/teddy-bear", {.at = {-270, 360}, .size = {290, 290}, .anchor = anchor::bottom});
    kit::icon(canvas, "Basket", "zorb/basket", {.at = {10, 355}, .size = {280, 280}, .anchor = anchor::bottom});
    const Place place{.at = {280, 340}, .size = {240, 240}, .anchor = anchor::bottom};
    // Two pictures on the same spot act as two frames. The first gives way to the second at 0.5
    // seconds; at 1 second the second is hidden and the first shown again. The clip lasts 1.1
    // seconds, so each round shows the first for 0.6 seconds and the second for 0.5.
    selection.animation_tissue_1 = addImage(canvas, "Tissue1", "zorb/tissue_0", place).object();
    selection.animation_tissue_2 = addImage(canvas, "Tissue2", "zorb/tissue_14", place).object().setActive(false);
    selection.object().add<Animator>(Clip()
                                         .event(0.5f, selection, &Selection::disbaleTissue)
                                         .event(1, selection, &Selection::disableTissue2)
                                         .event(1, selection, &Selection::enableTissue3)
                                         .lasting(1.1f)
                                         .loop());
}

} // namespace

void buildSelectionScene(Object& scene) {
    addFrame(scene);
    addBackdrop(scene, "zorb/meadow");
    auto& selection = scene.addChild("Selection").add<Selection>();
    selection.object().add<ZORB_Splash>();
    selection.object().add<ABTestDataScript>();

    Canvas& canvas = addCanvas(scene, "Hud");
    kit::pill(canvas, "Title", "Pick a puzzle", {.at = {0, -290}, .size = {640, 130}, .anchor = anchor::top},
              {.hue = kit::cream});
    addPicnic(canvas, selection);
    // The height fits both tiles and the gap: 440 + 60 + 440 = 940.
    Object& column = addBox(canvas, "Games", {.at = {0, 60}, .size = {760, 940}});
    column.add<ColumnLayout>(LineLayoutOptions{.spacing = 60});
    // ZORB is added first and so leads by default. ZORB_SelectionScene::start changes that through
    // the sibling index, which works because both tiles share this column.
    selection.zorb_game =
        addGame(column, "ZORB", "hub/zorb", kit::amber).onClick(selection, &Selection::PlayZORBGame).object();
    selection.stickman_game = addGame(column, "Vudad Azaror", "hub/vudad_azaror", kit::sky)
                                  .onClick(selection, &Selection::playVudadAzarorGame)
                                  .object();
}

} // namespace fb::zorb
