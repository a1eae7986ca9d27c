/*
 * Builds the loading screen as two alternative views and hands both to one Spesh component, each
 * with a progress bar of its own. The ordinary view shows the tile of the destination. It reads
 * the scene name from the game manager while the scene is being built, so the manager must exist
 * and know its destination by then.
 */
#include "engine/animation/animation.hpp"
#include "engine/ui/ui.hpp"
#include "kit/kit.hpp"
#include "shell/flow/game_manager.hpp"
#include "shell/flow/spesh.hpp"
#include "shell/hub/tiles.hpp"
#include "shell/scenes/scenes.hpp"

namespace fb::shell {
namespace {

// Below the medium rectangle that may cover the middle.
constexpr float barY = -500;
// The bar reaches 20 units past effectEndX at either end, so the knife, which starts at
// -effectEndX, begins inside it.
const Place barPlace{.at = {0, barY}, .size = {2 * Spesh::effectEndX + 40, 56}};
const Place captionPlace{.at = {0, barY - 100}, .size = {700, 80}};

Object& addView(Canvas& canvas, std::string name) {
    Object& view = addBox(canvas, std::move(name));
    kit::label(view, "Caption", "Loading...", captionPlace, {.size = 52, .color = kit::mutedOnDark});
    // Both views start inactive, so neither shows until something activates it.
    return view.setActive(false);
}

void addDestination(Object& view, const Tile& tile) {
    addImage(view, "Glow", "kit/glow", {.at = {0, 140}, .size = {1080, 900}},
             {.color = kit::violet.main.withAlpha(0.5f)});
    Image& card = addImage(view, "Card", tile.slab(), {.at = {0, 140}});
    // The scale applies to the children too: the picture of 440 by 231 appears as 660 by 346.5.
    card.object().setScale(1.5f);
    kit::icon(card, "Picture", tile.picture, {.at = {0, 8}, .size = {440, 231}});
    kit::breathe(card, 0.03f);
    kit::label(view, "Title", tile.title, {.at = {0, -220}, .size = {940, 140}}, {.size = 104});
}

void addOrdinaryView(Canvas& canvas, Spesh& loader) {
    Object& view = addView(canvas, "OtherSelection");
    // A scene name without a tile gives null, and the logo then takes the place of the card.
    if (const Tile* destination = tileOf(GameManager::Instance->LoadSceneName)) {
        addDestination(view, *destination);
    } else {
        addLogo(view, {0, 240});
    }
    loader.OtherSelection = view;
    loader.filImage = kit::bar(view, "Bar", barPlace, kit::amber);
}

void addZozevAduView(Canvas& canvas, Spesh& loader) {
    Object& view = addView(canvas, "ZozevAduSelection");
    Image& target = addImage(view, "Target", "shell/knife_target", {.at = {0, 220}});
    // A full turn in three seconds, or 120 degrees a second. Linear easing and equal end angles
    // keep the loop free of a visible jerk.
    target.object().add<Animator>(Clip().angle({{0, 0}, {3, -360, Ease::Linear}}).loop());
    kit::label(view, "Title", "Zozev Adu", {.at = {0, -220}, .size = {940, 140}}, {.size = 104});
    loader.ZozevAduSelection = view;
    loader.filImageKnife = kit::bar(view, "Bar", barPlace, kit::coral);
    loader.ParticleMove = addImage(view, "Knife", "shell/flying_knife", {.at = {-Spesh::effectEndX, barY}}).object();
}

} // namespace

void buildLoadingScene(Object& scene) {
    addCamera(scene);
    Canvas& canvas = addCanvas(scene, "Loading");
    addBackdrop(canvas);
    auto& loader = canvas.object().add<Spesh>();
    addOrdinaryView(canvas, loader);
    addZozevAduView(canvas, loader);
}

} // namespace fb::shell
