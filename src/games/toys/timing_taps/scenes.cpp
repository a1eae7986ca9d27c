/*
 * Builds the two toys' scenes in code and registers them by name. Each builder lays out a stage,
 * adds the toy, then fills in the references and numbers that the toy's routines work with: the
 * path, the landing, the window, the button, the burst and the counter. The positions are tied
 * together, so a height changed here has to stay in step with those derived from it.
 */
#include "engine/core/scene.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/builders.hpp"
#include "games/toys/timing_taps/cookie_tap.hpp"
#include "games/toys/timing_taps/screw_tap.hpp"
#include "kit/kit.hpp"
#include "shell/shell.hpp"

namespace fb::timing_taps {
namespace {

Canvas& addStage(Object& scene, const Sprite& backdrop) {
    addCamera(scene, {.size = 5});
    addBackdrop(scene, backdrop);
    addNextGameIcon(scene);
    return addCanvas(scene, "Stage", {.mode = CanvasMode::Camera});
}

/// The path along which the thing glides, and the window in which a drop counts.
void addGlide(ObjectArg parent, Glider& toy, Vec2 farEnd, float window, float landingY) {
    // The path and the window are mirrored about x 0, where the landing stands: a window of 95
    // accepts -95 to 95. MoveCookie must get the same parent, as its anchored position is compared
    // with the window and sent to the landing's.
    toy.pointA = addBox(parent, "PointA", {.at = {-farEnd.x, farEnd.y}});
    toy.pointB = addBox(parent, "PointB", {.at = farEnd});
    toy.CookieEndPos = addBox(parent, "Landing", {.at = {0, landingY}});
    toy.MinXPos = -window;
    toy.MaxXPos = window;
}

// A template because each toy declares its own OnClickTapCookieFun and Glider has none. The button
// is kept as ButtonClick, which a drop hides and StartAgain shows again.
template <class Toy>
void addDropButton(Canvas& canvas, Toy& toy, const kit::ButtonLook& look) {
    const Place place{.at = {0, 276}, .size = {600, 164}, .anchor = anchor::bottom};
    Button& button = kit::button(canvas, "Drop", place, look);
    toy.ButtonClick = button.onClick(toy, &Toy::OnClickTapCookieFun).object();
    kit::popInWhenShown(button);
}

void buildCookieScene(Object& scene) {
    constexpr float boxY = -200;
    const Vec2 farEnd{330, 440};
    Canvas& canvas = addStage(scene, "timing_taps/bakery");
    auto& toy = scene.addChild("Toy").add<CookieTap>();
    toy.moveSpeed = 0.6f;
    addGlide(canvas, toy, farEnd, 95, boxY);
    // StartAgain2 brings later boxes to rest at the same boxRestX.
    toy.target = addImage(canvas, "Box", "timing_taps/box", {.at = {CookieTap::boxRestX, boxY}}).object();
    toy.MoveCookie = addImage(canvas, "Cookie", "timing_taps/cookie", {.at = {-farEnd.x, farEnd.y}}).object();
    toy.PlacePositionParticle = kit::addBurst(addBox(canvas, "Cheer", {.at = {0, boxY}}), "Confetti",
                                              {.kind = kit::Burst::Confetti, .radius = 420, .count = 50});
    toy.CookieMatchText = kit::pill(canvas, "Count", "0", kit::topCentre, {.icon = "timing_taps/cookie"});
    addDropButton(canvas, toy, {.label = "Drop!", .icon = "timing_taps/cookie", .hue = kit::mint});
}

void addPlankRow(Object& bench, ScrewTap& toy, float top) {
    constexpr int planks = 3;
    Object& row = addBox(bench, "Row", {.at = {0, top}});
    for (int i = 0; i < planks; ++i) {
        const float x = ScrewTap::plankPitch * static_cast<float>(i);
        // The screw stands between the two halves of its plank, so that it sinks into the hole.
        toy.KillMask.emplace_back(
            addImage(row, "Hole", "timing_taps/plank_back", {.at = {x, -2}, .pivot = {0.5f, 0}}).object());
        Object& screw = addBox(row, "Screw", {.at = {x, 0}});
        toy.KillChild.emplace_back(
            addImage(screw, "Thread", "timing_taps/thread", {.at = {0, ScrewTap::threadUp}, .pivot = {0.5f, 0.2f}})
                .object());
        addImage(screw, "Head", "timing_taps/screw_head", {.at = {0, 150}, .pivot = {0.5f, 0}});
        toy.Kill.emplace_back(screw);
        toy.Table.emplace_back(
            addImage(row, "Plank", "timing_taps/plank", {.at = {x, 0}, .pivot = {0.5f, 1}}).object());
        // Ends as the x of the last screw and plank, 2 * 1074 = 2148, from which sendToEndOfRow
        // counts on.
        toy.KillMoveValue = toy.TableMoveValue = x;
    }
    toy.BottomTable = row;
    // Measured within the row, where a screw starts at 0.
    toy.KillEndPos = -165;
}

void buildScrewScene(Object& scene) {
    constexpr float plankTop = -92;
    constexpr float screwTop = plankTop + 200;
    const Vec2 farEnd{220, 190};
    Canvas& canvas = addStage(scene, "timing_taps/workshop");
    auto& toy = scene.addChild("Toy").add<ScrewTap>();
    toy.Camshake = scene.child("Main Camera").add<CameraShake>();
    toy.MyCanVause = {canvas};
    toy.moveSpeed = 0.5f;
    Object& bench = addBox(canvas, "Bench", {.at = {0, -100}}).setScale(1.2f);
    addGlide(bench, toy, farEnd, 56, screwTop);
    addPlankRow(bench, toy, plankTop);

    toy.MoveCookie = addBox(bench, "Drill", {.at = {-farEnd.x, farEnd.y}});
    // The pivot, near the picture's lower left, lies on the Drill box's position, so this point is
    // what lands on the screw and what the picture turns about.
    Object& drill = addImage(toy.MoveCookie, "Picture", "timing_taps/drill", {.pivot = {0.275f, 0.03f}}).object();
    toy.DrillAnim = drill.add<Animator>().onValue("move", 1, Clip().angle({{0, -1}, {0.03f, 1}, {0.06f, -1}}).loop());
    // The drill sinks as far as the screw does: from 108 by 165 to -57.
    toy.EndDrillPos = screwTop + toy.KillEndPos;
    toy.PlacePositionParticle = kit::addBurst(
        addBox(bench, "Chips", {.at = {0, plankTop}}), "Shavings",
        {.kind = kit::Burst::Shards, .colors = {rgb(0xF3CF9A), rgb(0xD99C5B)}, .radius = 320, .count = 30});
    toy.KillToTableText = kit::pill(canvas, "Count", "0", kit::topCentre, {.icon = "timing_taps/screw_head"});
    addDropButton(canvas, toy, {.label = "Drill!", .icon = "timing_taps/drill", .hue = kit::sky});
}

} // namespace

void install() {
    scenes::define("CookieTap", buildCookieScene);
    scenes::define("Screw tap", buildScrewScene);
}

} // namespace fb::timing_taps
