/*
 * Lays out the tap-the-nail scene and wires it to HammerTapScripts. The board and the carrier each
 * get a magnified space with the same origin and scale, so equal anchored positions in the two
 * match on screen while the board is in place. addBoard has to run before addHammer, which hangs
 * the hammer on the nail made there.
 */
#include "engine/core/scene.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/builders.hpp"
#include "games/toys/hammer_tap/hammer_tap_scripts.hpp"
#include "kit/kit.hpp"
#include "shell/shell.hpp"

namespace fb::hammer_tap {
namespace {

/// The nail's heights are small numbers, so it moves in a space that is magnified.
constexpr float magnification = 3;
// From here to nailHome is 90 units, or 15 full strikes of 6.
constexpr float nailStart = -177;
const Vec2 nailHole{-170, -170};

Object& addMagnifiedSpace(Object& parent) {
    // Puts nailHome exactly on the hole. The origin is -170 + 267 * 3 = 631 high, and a child at
    // -267 lands at 631 - 801 = -170. A nail at -177 starts at 100, 270 above the hole.
    const Vec2 origin = nailHole - Vec2{0, HammerTapScripts::nailHome * magnification};
    return addBox(parent, "Magnified", {.at = origin}).setScale(magnification);
}

void addBoard(Canvas& canvas, HammerTapScripts& toy) {
    Object& board = addBox(canvas, "Board", {});
    const Vec2 top{0.5f, 1};
    addImage(board, "Top", "hammer_tap/beam_top", {.at = {0, nailHole.y + 70}, .pivot = top});
    toy.NailRect = addBox(addMagnifiedSpace(board), "Nail", {.at = {0, nailStart}});
    const Sprite nail = "hammer_tap/nail";
    // Dividing by the magnification cancels the scale of the parent, so the picture shows at its
    // own pixel size.
    addImage(toy.NailRect, "Picture", nail, {.at = {0, 12}, .size = nail.pixelSize() / magnification, .pivot = top});
    addImage(board, "Front", "hammer_tap/beam_front", {.at = {0, nailHole.y}, .pivot = top});
    toy.nailPartilcePos = addBox(board, "DustPlace", {.at = nailHole});
    toy.MovewhenComplte = board;
}

void addHammer(Canvas& canvas, HammerTapScripts& toy) {
    constexpr float raised = -24;
    // The carrier hangs from the canvas and not from the board, so it stays in view when the board
    // slides away.
    toy.HammerParent = addBox(addMagnifiedSpace(canvas.object()), "Carrier", {.at = {0, nailStart}});
    toy.HammerParentBack = toy.NailRect;
    const Sprite picture = "hammer_tap/hammer";
    const Place grip{
        .at = Vec2{560, 198} / magnification, .size = picture.pixelSize() / magnification, .pivot = {0.85f, 0.48f}};
    toy.HammerPos = addImage(toy.NailRect, "Hammer", picture, grip).object().setLocalAngle(raised);
    // The fall ends at 0.12 s, two thirds of the clip, which is where start() takes the blow to
    // land. The clip begins and ends at the raised angle, so strikes join up.
    toy.HammAnimClip = Clip().angle({{0, raised}, {0.05f, -40}, {0.12f, 0, Ease::InQuad}, {0.18f, raised}});
    toy.HammerAnim = toy.HammerPos->add<Animator>().onTrigger("Hammer", toy.HammAnimClip);
    toy.HammperSound = addAudioSource(toy.object(), {.clip = "hammer_tap/strike"});
    toy.NailParticle = kit::addBurst(
        canvas, "Dust",
        {.kind = kit::Burst::Shards, .colors = {rgb(0xFFE9BF), rgb(0xC98A4B)}, .radius = 240, .count = 12});
}

void addControls(Object& scene, HammerTapScripts& toy) {
    Canvas& hud = addCanvas(scene, "Hud");
    toy.HammerCountTxt = kit::pill(hud, "Count", "0", kit::topCentre);
    Button& anywhere = addButton(hud, "TapArea", fillParent()).onClick(toy, &HammerTapScripts::HammerClickFun);
    const Place place{.at = {0, 280}, .size = {560, 160}, .anchor = anchor::bottom};
    Button& button = kit::button(anywhere, "Hit", place, {.label = "Tap to hit!", .hue = kit::coral, .silent = true});
    button.onClick(toy, &HammerTapScripts::HammerClickFun);
    kit::breathe(button, 0.03f);
    // This is the full-screen area, and the visible button is its child, so switching it off stops
    // both ways to tap.
    toy.Button = anywhere.object();
}

void buildScene(Object& scene) {
    auto& shake = addCamera(scene).object().add<CameraShake>();
    addBackdrop(scene, "hammer_tap/workshop");
    addNextGameIcon(scene);

    auto& toy = scene.addChild("Toy").add<HammerTapScripts>();
    toy.Camshake = shake;
    Canvas& bench = addCanvas(scene, "Bench", {.mode = CanvasMode::Camera});
    toy.MyCanVause = {bench};
    addBoard(bench, toy);
    addHammer(bench, toy);
    addControls(scene, toy);
}

} // namespace

void install() {
    scenes::define("HammerTap", buildScene);
}

} // namespace fb::hammer_tap
