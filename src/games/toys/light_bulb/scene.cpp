/*
 * Builds the light bulb scene and wires it to one toy component. The toy is created before the
 * canvas, because the helpers store the objects that it later switches in its fields as they build
 * them. They also set the starting state by hand: halo, motes and lit rocker are hidden while the
 * dark plate and the unlit rocker show, which agrees with isPressed starting as false. From then
 * on the rocker's click handler does the switching.
 */
#include "engine/core/scene.hpp"
#include "engine/animation/animator.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/builders.hpp"
#include "games/toys/light_bulb/lighting_blub_scripts.hpp"
#include "kit/kit.hpp"
#include "shell/shell.hpp"

namespace fb::light_bulb {
namespace {

void addLamp(Canvas& canvas, LightingBlubScripts& toy) {
    constexpr float sway = 1.2f;
    // Halo and motes share this point in the lamp's space, so both swing with the bulb.
    const Vec2 filament{0, -720};
    Object& lamp = addBox(canvas, "Lamp", {.anchor = anchor::top});
    // The clip runs from -1.2 to 1.2 and back over 3.6 seconds; its first and last keys are equal,
    // so the loop has no jump.
    lamp.add<Animator>(Clip().angle({{0, -sway}, {1.8f, sway}, {3.6f, -sway}}).loop());

    const Place halo{.at = filament, .size = Vec2{1150}};
    toy.lightObj = addImage(lamp, "Light", "light_bulb/halo", halo).object().setActive(false);
    kit::breathe(toy.lightObj);
    toy.BulbOnOf = {"light_bulb/bulb_on", "light_bulb/bulb_off"};
    // Index 1 is the dark picture, so BulbOnOf has to be filled before this line.
    toy.BulbImg = addImage(lamp, "Bulb", toy.BulbOnOf[1], {.at = {0, 20}, .pivot = {0.5f, 1}});

    const ParticleOptions motes{.sprites = {"kit/spark"},
                                .colors = {colors::white, kit::amber.light},
                                .burst = 10,
                                .rate = 8,
                                .shape = EmitShape::Ring,
                                .radius = 290,
                                .life = {0.8f, 1.5f},
                                .speed = {40, 150},
                                .size = {26, 60}};
    toy.Particle = addParticles(lamp, "Glow", motes).object().setLocalPosition(filament).setActive(false);
}

void addSwitches(Canvas& canvas, LightingBlubScripts& toy) {
    Object& plate = addImage(canvas, "Plate", "light_bulb/plate", {.at = {0, -450}}).object();
    Object& rocker = addBox(plate, "BulbButton", {.at = {-90, 6}, .size = {300, 420}});
    toy.OnBtn = addImage(rocker, "On", "light_bulb/rocker_on").object().setActive(false);
    toy.OffBtn = addImage(rocker, "Off", "light_bulb/rocker_off").object();
    // The click sits on the box around both pictures, so it stays reachable whichever of them is
    // hidden.
    kit::pressable(rocker, true).onClick(toy, &LightingBlubScripts::BulbBtnClickFunction);

    for (int index = 0; const kit::Hue& hue : {kit::coral, kit::mint, kit::sky}) {
        // The column steps down by 140: the buttons sit at y 146, 6 and -134.
        const Place place{.at = {165, 146 - 140 * index}, .size = Vec2{120}};
        kit::button(plate, fmt::format("Light{}", index), place, {.hue = hue, .silent = true})
            .onClick(toy, &LightingBlubScripts::LightChangeBtnFun, index);
        ++index;
    }
    kit::hand(plate, {.path = {{-90, 0}}, .hidesAtFirstTouch = true});
}

void buildScene(Object& scene) {
    addCamera(scene);
    addBackdrop(scene, "light_bulb/room");
    addNextGameIcon(scene);

    auto& toy = scene.addChild("Toy").add<LightingBlubScripts>();
    Canvas& canvas = addCanvas(scene, "Room");
    // The window darkens with the room; a bright copy of its moonlit panes, with the beam that they throw,
    // lies over the dark and goes with it.
    addImage(canvas, "Window", "light_bulb/window", {.at = {-320, -550}, .anchor = anchor::top});
    toy.Dark = addPlate(canvas, "Dark", fillParent(), {.color = rgb(0x161452, 0.76f)}).object();
    addImage(*toy.Dark, "Moonlight", "light_bulb/moonlight", {.at = {-150, -950}, .anchor = anchor::top});
    addLamp(canvas, toy);
    addSwitches(canvas, toy);
    toy.CounterText = kit::pill(canvas, "Count", "0", kit::topCentre, {.icon = "kit/bulb", .hue = kit::cream});
}

} // namespace

void install() {
    scenes::define("LightingBlub", buildScene);
}

} // namespace fb::light_bulb
