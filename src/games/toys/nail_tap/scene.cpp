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
constexpr float beamTop = -170;

void addRow(Canvas& canvas, NailTabScripts& toy) {
    Object& row = addBox(canvas, "Row", {.at = {-440, 0}});
    for (const float x : nailPlaces) {
        Object& nail = addImage(row, "Nail", "nail_tap/nail", {.at = {x, -110}}).object();
        Object& mark = addBox(nail, std::to_string(toy.NailRectNail.size()), {.size = {120, 300}}).setTag(markTag);
        addRectCollider(mark, {.trigger = true});
        toy.NailRectNail.emplace_back(nail);
    }
    addImage(row, "Beam", "nail_tap/beam", {.at = {-1150, beamTop}, .size = {4600, 280}, .pivot = {0.5f, 1}},
             {.tiled = true});
    toy.MoveNailLine = row;
}

void addHammer(Canvas& canvas, NailTabScripts& toy) {
    // The zone lies a little upstream, because the row moves on while the hammer falls.
    Object& zone = addBox(canvas, "HitZone", {.at = {-40, -150}, .size = {40, 500}});
    addRectCollider(zone, {.trigger = true});
    zone.add<NailTriggerScripts>(toy);
    addImage(canvas, "Target", "nail_tap/target", {.at = {-20, beamTop - 100}});

    constexpr float raised = -48;
    Object& hammer = addImage(canvas, "Hammer", "nail_tap/hammer", {.at = {450, 30}, .pivot = {0.9f, 0.46f}}).object();
    hammer.setLocalAngle(raised);
    toy.HammAnimClip = Clip().angle({{0, raised}, {0.1f, 0, Ease::InQuad}, {0.2f, raised, Ease::OutQuad}});
    toy.HammerAnim = hammer.add<Animator>().onTrigger("Hammer", toy.HammAnimClip);
}

void buildScene(Object& scene) {
    auto& toy = scene.addChild("Toy").add<NailTabScripts>();
    toy.Camshake = addCamera(scene, {.size = 5}).object().add<CameraShake>();
    addBackdrop(scene, "nail_tap/yard");
    addNextGameIcon(scene);

    Canvas& canvas = addCanvas(scene, "Stage", {.mode = CanvasMode::Camera});
    toy.MyCanVause = {canvas};
    addRow(canvas, toy);
    addHammer(canvas, toy);
    for (const float x : {-280.f, 280.f}) {
        Object& cannon = addBox(canvas, "Cheer", {.at = {x, 260}});
        toy.ParticleNail.emplace_back(
            kit::addBurst(cannon, "Confetti", {.kind = kit::Burst::Confetti, .radius = 460, .count = 50}));
    }

    toy.HammerCountTxt = kit::pill(canvas, "Count", "", kit::topCentre, {.icon = "nail_tap/nail"});
    kit::label(canvas, "Prompt", "Hit each nail once", {.at = {0, -240}, .size = {700, 80}, .anchor = anchor::top},
               {.color = kit::ink.light});
    const Place place{.at = {0, 310}, .size = {600, 180}, .anchor = anchor::bottom};
    toy.Button = kit::button(canvas, "Hit", place, {.label = "Hit!", .hue = kit::coral})
                     .onClick(toy, &NailTabScripts::HammerClickFun)
                     .object();
}

} // namespace

void install() {
    scenes::define("Nail Tap", buildScene);
}

} // namespace fb::nail_tap
