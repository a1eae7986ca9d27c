/*
 * Builds the scene of the gun range and wires its controls to one GunFireMain. That component is
 * created first, because the helpers store their objects in its fields and bind their buttons to
 * it. The HUD is laid down in order: the controls, the gun panel over them, then the cover that
 * GunFireMain fades out at the start. The gun templates are defined at the end, before the range
 * loads its first list.
 */
#include "engine/assets/assets.hpp"
#include "engine/render/render.hpp"
#include "engine/ui/builders.hpp"
#include "games/shooting/rezi_zaredo/guns.hpp"
#include "kit/kit.hpp"
#include "shell/flow/next_game_icon.hpp"

namespace fb::rezi_zaredo {
namespace {

const Place homeCorner{.at = {110, -105}, .size = kit::squareButton, .anchor = anchor::topLeft};

Object& addHomeButton(ObjectArg parent, const char* name, GunFireMain& range) {
    return kit::button(parent, name, homeCorner, {.icon = "kit/home", .hue = kit::coral, .silent = true})
        .onClick(range, &GunFireMain::HomeBtnFunOnGunFire)
        .object();
}

void addControls(Canvas& canvas, GunFireMain& range) {
    // Starts hidden: PlayFireParticle switches it on and SpeshOff or openPanel switches it off. As
    // the first child of the canvas it lies beneath the controls.
    range.Splesh = addPlate(canvas, "Splesh", fillParent(), {.color = kit::amber.light.withAlpha(0.12f)})
                       .object()
                       .setActive(false);
    Text& counter = kit::pill(canvas, "Shots", "0", kit::topCentre, {.icon = "rezi_zaredo/bullets"});
    range.CounterText = counter;

    Button& fire = addButton(canvas, "Fire", {.at = {-220, 350}, .size = {320, 320}, .anchor = anchor::bottomRight});
    addImage(fire, "Face", "rezi_zaredo/fire_button", fillParent());
    // Both edges matter: the press opens the gate for update, and the release closes it and lets
    // the smoke out.
    kit::pressable(fire, true).pressedChanged.subscribe(range, [&range](bool pressed) {
        if (pressed) {
            range.PlayFunAnim();
        } else {
            range.PointerUp();
        }
    });
    range.FireBtn = fire.object();

    Button& back = kit::button(canvas, "Guns", {.at = {210, 260}, .size = {340, 140}, .anchor = anchor::bottomLeft},
                               {.label = "Guns", .icon = "kit/list", .hue = kit::sky, .silent = true});
    back.onClick(range, &GunFireMain::ShowGunScroll);
    Button& next =
        kit::button(canvas, "RangeNext", {.at = {-110, -105}, .size = kit::squareButton, .anchor = anchor::topRight},
                    {.icon = "kit/next", .silent = true});
    range.NextBtn = next.onClick(range, &GunFireMain::NextBtnFromGunFire).object();
    // What openPanel hides and closePanel shows again. The counter contributes its parent, so that
    // the whole pill vanishes and not just the number.
    range.HomeAndNextBtn = {addHomeButton(canvas, "Home", range), next.object(), back.object(),
                            *counter.object().parent()};
}

Image& addTab(Object& panel, GunFireMain& range, int tab, const char* name, const Sprite& picture) {
    // Tabs 0, 1 and 2 stand at -440, 0 and 440 from the centre.
    Image& image = addImage(panel, name, picture, {.at = {(tab - 1) * 440, -105}, .anchor = anchor::top});
    // The tab number is bound here and must match the order that MajorGunSelectionFun uses for its
    // pictures.
    kit::pressable(image, true).onClick(range, &GunFireMain::MajorGunSelectionFun, tab);
    return image;
}

void addGunPanel(Canvas& canvas, GunFireMain& range) {
    Object& panel = kit::shield(canvas, "GunPanel", kit::ink.lip.withAlpha(0.55f));
    range.GunPanalObejectoChange = panel;
    range.GunPanalObejectoChangeCanvasGroup = panel.getOrAdd<CanvasGroup>();
    range.Pistols1 = "rezi_zaredo/pistols_amber";
    range.PistolsD = "rezi_zaredo/pistols_dim";
    range.ShotGuns1 = "rezi_zaredo/shotguns_amber";
    range.ShotGunsD = "rezi_zaredo/shotguns_dim";
    range.Rifles1 = "rezi_zaredo/rifles_amber";
    range.RiflesD = "rezi_zaredo/rifles_dim";
    // Only the first tab starts lit, in step with the opening, which loads list 0.
    // MajorGunSelectionFun reads these pictures to tell which tab is open.
    range.Pistols = addTab(panel, range, 0, "PistolsTab", range.Pistols1);
    range.ShotGuns = addTab(panel, range, 1, "ShotgunsTab", range.ShotGunsD);
    range.Rifles = addTab(panel, range, 2, "RiflesTab", range.RiflesD);
    range.ScrollChild = addBox(panel, "List", {.at = {0, -12}});
    // A second home button, shown while the panel is open. It belongs to the canvas and not to the
    // panel, so it neither fades with the panel nor waits for the panel to become interactable.
    range.HomeBtn = addHomeButton(canvas, "Home", range);
}

void buildScene(Object& scene) {
    addCamera(scene, {.size = 5.4f});
    addBackdrop(scene, "rezi_zaredo/range");
    addNextGameIcon(scene);
    auto& range = scene.addChild("Range").add<GunFireMain>();
    Canvas& canvas = addCanvas(scene, "Hud", {.mode = CanvasMode::Camera, .order = 10});
    // The opening fits each canvas in this list and switches it to world mode, so a further canvas
    // has to be added here.
    range.MyCanVause = {canvas};
    addControls(canvas, range);
    addGunPanel(canvas, range);
    range.GunBackImageFaded = addBlocker(canvas, "Cover", kit::ink.main);
    // Last, so that the way home is there even when the file is damaged.
    defineArsenal(assets::text(arsenalFile));
}

} // namespace

void install() {
    // Only registers the builder; the arsenal file is not read until the scene is built.
    scenes::define("ReziZaredo", buildScene);
}

} // namespace fb::rezi_zaredo
