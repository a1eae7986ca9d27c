/*
 * Builds the nail scene around one NailTabScripts: a bench with the sliding row and the hammer,
 * confetti on both sides, the count and the button. The builders fill the toy's lists and
 * references, which its start reads when it records the nails' places and begins the passes. Nails
 * and hit zone find each other through trigger colliders, so the sizes and places here decide when
 * a press counts.
 */
#include "engine/core/scene.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/builders.hpp"
#include "games/toys/nail_tap/nail_tap.hpp"
#include "kit/kit.hpp"
#include "shell/shell.hpp"

namespace fb::nail_tap {
namespace {

/// Uneven, so that the player has to watch as well as keep time.
constexpr std::array nailPlaces{0.f, -460.f, -820.f, -1300.f, -1640.f, -1980.f, -2440.f};
constexpr float beamTop = -184;
constexpr float beamMiddle = -1150;
// Around beamMiddle this reaches from -3450 to 1150 in the row. While the row slides from -360 to
// 2694, the beam therefore covers -756 to 790 of the bench throughout.
constexpr float beamLength = 4600;

void addRow(Object& bench, NailTabScripts& toy) {
    Object& row = addBox(bench, "Row", {.at = {-360, 0}});
    // The nails stand between the two halves of the beam, so that they sink into it.
    addImage(row, "BeamBack", "nail_tap/beam_back",
             {.at = {beamMiddle, beamTop - 2}, .size = {beamLength, 40}, .pivot = {0.5f, 0}}, {.tiled = true});
    for (const float x : nailPlaces) {
        Object& nail = addImage(row, "Nail", "nail_tap/nail", {.at = {x, -110}}).object();
        // The name is the nail's index, taken before the nail joins the list: 0 to 6.
        // NailTriggerScripts turns it back into a number.
        Object& mark = addBox(nail, std::to_string(toy.NailRectNail.size()), {.size = {120, 300}}).setTag(markTag);
        addRectCollider(mark, {.trigger = true});
        toy.NailRectNail.emplace_back(nail);
    }
    addImage(row, "Beam", "nail_tap/beam", {.at = {beamMiddle, beamTop}, .size = {beamLength, 224}, .pivot = {0.5f, 1}},
             {.tiled = true});
    for (const float x : nailPlaces)
        addImage(row, "Dent", "nail_tap/dent", {.at = {x, beamTop + 1}, .pivot = {0.5f, 1}});
    toy.MoveNailLine = row;
}

void addHammer(Object& bench, NailTabScripts& toy) {
    // The zone lies a little upstream, because the row moves on while the hammer falls.
    Object& zone = addBox(bench, "HitZone", {.at = {-40, -150}, .size = {40, 500}});
    // A mark is 120 wide and the zone 40, so a nail counts from 80 before the zone's middle to 80
    // past it. The closest nails are 340 apart, so two are not in the zone together.
    addRectCollider(zone, {.trigger = true});
    zone.add<NailTriggerScripts>(toy);
    addImage(bench, "Target", "nail_tap/target", {.at = {-20, beamTop - 120}});

    constexpr float raised = -40;
    Object& hammer = addImage(bench, "Hammer", "nail_tap/hammer", {.at = {410, 110}, .pivot = {0.86f, 0.51f}}).object();
    hammer.setLocalAngle(raised);
    // The blow has to stay in the middle of the clip, since the toy takes half its length as the
    // time of landing.
    toy.HammAnimClip = Clip().angle({{0, raised}, {0.1f, 10, Ease::InQuad}, {0.2f, raised, Ease::OutQuad}});
    toy.HammerAnim = hammer.add<Animator>().onTrigger("Hammer", toy.HammAnimClip);
}

void buildScene(Object& scene) {
    auto& toy = scene.addChild("Toy").add<NailTabScripts>();
    toy.Camshake = addCamera(scene, {.size = 5}).object().add<CameraShake>();
    addBackdrop(scene, "nail_tap/yard");
    addNextGameIcon(scene);

    Canvas& canvas = addCanvas(scene, "Stage", {.mode = CanvasMode::Camera});
    toy.MyCanVause = {canvas};
    Object& bench = addBox(canvas, "Bench", {.at = {0, 10}}).setScale(1.25f);
    addRow(bench, toy);
    addHammer(bench, toy);
    for (const float x : {-280.f, 280.f}) {
        Object& cannon = addBox(canvas, "Cheer", {.at = {x, 260}});
        toy.ParticleNail.emplace_back(
            kit::addBurst(cannon, "Confetti", {.kind = kit::Burst::Confetti, .radius = 460, .count = 50}));
    }

    // Starts empty; showCount fills it in when the toy starts.
    toy.HammerCountTxt = kit::pill(canvas, "Count", "", kit::topCentre, {.icon = "nail_tap/nail"});
    kit::label(canvas, "Prompt", "Hit each nail once", {.at = {0, -230}, .size = {560, 80}, .anchor = anchor::top},
               {.outline = kit::sky.lip});
    const Place place{.at = {0, 300}, .size = {560, 170}, .anchor = anchor::bottom};
    toy.Button = kit::button(canvas, "Hit", place, {.label = "Hit!", .icon = "nail_tap/hammer", .hue = kit::amber})
                     .onClick(toy, &NailTabScripts::HammerClickFun)
                     .object();
}

} // namespace

void install() {
    scenes::define("Nail Tap", buildScene);
}

} // namespace fb::nail_tap
