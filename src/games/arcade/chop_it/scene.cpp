/*
 * Builds the kitchen: the camera, the board, the knife and the button that works it. The visible
 * board is a mesh without a collider, and a wide hidden box level with its top catches the slices.
 * The game component is made before the knife, the sound and the screen controls, which are then
 * stored in it, because its start already moves the knife and writes the title. The vegetables are
 * not placed here; the game creates them from templates that install defines.
 */
#include "engine/audio/audio_source.hpp"
#include "engine/physics3d/collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh3d/mesh3d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/ui.hpp"
#include "games/arcade/chop_it/game.hpp"
#include "kit/kit.hpp"
#include "shell/shell.hpp"

namespace fb::chop_it {
namespace {

/// Seen from the tip's side, so that the cut faces show and the vegetable runs across the screen's diagonal.
void addView(Object& scene) {
    const Vec3 target = boardCentre + Vec3{0.015f, 0.02f, 0};
    // Normalizing leaves the direction alone to the vector, so 1.22 is the true distance from eye
    // to target.
    const Vec3 eye = target + 1.22f * normalized(Vec3{0.72f, 0.8f, -0.72f});
    addCamera(scene, {.at = eye, .fieldOfView = 30}).object().lookAt(target);
    addBackdrop(scene, "chop_it/kitchen");
    scene.addChild("Light").add<Lighting>(Light{.towardsKey = {0.25f, 0.8f, -0.55f}});
}

void addBoard(Object& scene) {
    const Vec2 size{0.41f, 0.23f};
    constexpr float thickness = 0.018f;
    const Vec2 half = size / 2.f;
    // Lowered by half its thickness, which puts the board's top, and not its middle, at the height
    // of boardCentre. Vegetables and shadows rely on that height.
    Object& board = scene.addChild("Board", boardCentre + Vec3{0.015f, -thickness / 2, 0});
    const mesh::Outline outline = mesh::roundCorners({-half, {half.x, -half.y}, half, {-half.x, half.y}}, 0.04f);
    // The hanging hole sits 0.03 in from both edges, at 0.205 - 0.175 and 0.115 - 0.085. Less its
    // radius of 0.012, that leaves 0.018 of wood.
    const mesh::ExtrudeOptions slab{
        .depth = thickness, .bevel = 0.004f, .holes = {mesh::circle(0.012f, {0.175f, 0.085f}, 16)}};
    // The outline is drawn upright in x and y, and the quarter turn about x lays it flat.
    addMesh(board, mesh::extrude(outline, slab).rotate({90, 0, 0}), {.texture = "chop_it/grain", .gloss = 0.1f});
    board.add<GroundShadow>(ShadowLook{
        .size = size * 1.08f, .roundness = 0.3f, .softness = 0.15f, .level = boardCentre.y - thickness - 0.004f});

    // Far larger than the board, so that the slices stay level as they are swept away.
    constexpr float depth = 0.2f;
    // Half the depth down, so that the top of the box is flush with the top of the board.
    addBoxCollider3D(scene.addChild("Counter", boardCentre - Vec3{0, depth / 2, 0}), {2, depth, 1});
}

/// The object's origin is the middle of the cutting edge.
Object& addKnife(Object& scene) {
    Object& knife = scene.addChild("Knife", knifeParking).setLocalEuler(raisedKnifeAngles);
    // The cutting edge lies at y = 0, so the knife's height is the height of its edge.
    const mesh::Outline blade{{-0.095f, 0.05f}, {-0.084f, 0.03f}, {-0.066f, 0.014f}, {-0.044f, 0.004f}, {-0.02f, 0},
                              {0.06f, 0},       {0.06f, 0.06f},   {-0.04f, 0.06f},   {-0.07f, 0.057f}};
    // Blade and handle are drawn along x, as the vegetable lies. Both need this turn to stand
    // across it.
    const Vec3 alongZ{0, -90, 0};
    addMesh(knife, mesh::extrude(blade, {.depth = 0.002f}).rotate(alongZ),
            {.texture = "chop_it/blade", .gloss = 0.8f, .emission = 0.4f});

    Mesh handle = mesh::roundedBox({0.085f, 0.024f, 0.015f}, 0.007f).move({0.104f, 0.048f, 0}).paint(kit::coral.main);
    // This collar spans x from 0.058 to 0.068 and hides the joint between the blade, which ends at
    // 0.06, and the handle.
    handle.add(mesh::roundedBox({0.01f, 0.027f, 0.016f}, 0.003f).move({0.063f, 0.048f, 0}).paint(rgb(0xDDE4F2)));
    for (const float x : {0.083f, 0.105f, 0.127f}) {
        // The rivets are 0.016 long in a handle 0.015 thick, so each end stands out by 0.0005.
        handle.add(mesh::cylinder(0.003f, 0.016f, 0, 10).rotate({90, 0, 0}).move({x, 0.048f, 0}));
    }
    addMesh(knife, handle.rotate(alongZ), {.gloss = 0.7f});
    // A hair above the board, so that the shadow does not flicker against its surface.
    knife.add<GroundShadow>(ShadowLook{.size = {0.022f, 0.17f}, .strength = 0.18f, .level = boardCentre.y + 0.0005f});
    return knife;
}

void addHud(Object& scene, ChopItGameScript& game) {
    Canvas& canvas = addCanvas(scene, "Hud");
    game.titleText = kit::pill(canvas, "Vegetable", "", {.at = {0, -110}, .size = {520, 120}, .anchor = anchor::top});
    const Place place{.at = {0, -620}, .size = {620, 200}};
    // Silent, because each cut plays the chop sound itself.
    Button& cut = kit::button(canvas, "Cut", place,
                              {.label = "Chop!", .icon = "chop_it/knife", .hue = kit::coral, .silent = true});
    cut.onClick(game, &ChopItGameScript::cuttingButtonCarrot);
    game.cuttingBtn = cut.object().add<CanvasGroup>();
    // Closed until the knife has reached its first stop, when the game opens it.
    game.cuttingBtn->takesTouches = false;
    kit::hand(canvas, {.path = {place.at + Vec2{240, 20}}, .hidesAtFirstTouch = true});
}

void buildScene(Object& scene) {
    addView(scene);
    addNextGameIcon(scene);
    addBoard(scene);
    auto& game = scene.addChild("Game").add<ChopItGameScript>();
    game.knife = addKnife(scene);
    game.chopItSound = addAudioSource(game.object(), {.clip = "chop_it/chop"});
    addHud(scene, game);
}

} // namespace

void install() {
    // The scene's start looks up a vegetable template by path, so these must be defined before the
    // scene is loaded.
    defineVegetables();
    scenes::define("ChopIt", buildScene);
}

} // namespace fb::chop_it
