/*
 * Builds the bomb scene and hands its parts to the game component through that component's public
 * fields. The bombs and the wire box share one panel, so the CanvasGroup fades them together,
 * while the counter and the Cut button sit on a canvas of their own. A wire's index is also its
 * place in the order of play, and it has to agree with the line order in shuffleLines. Bombs and
 * markers are built switched off and wait for the game to activate them.
 */
#include "engine/core/scene.hpp"
#include "engine/input/handlers.hpp"
#include "engine/particles/particles.hpp"
#include "engine/render/render.hpp"
#include "engine/ui/ui.hpp"
#include "games/arcade/bomb_diffuse/game.hpp"
#include "kit/kit.hpp"
#include "shell/shell.hpp"

namespace fb::bomb_diffuse {
namespace {

using Game = BombDiffuseScripts;

constexpr float bombY = 420;
constexpr float markerReach = 400;

struct Wire {
    kit::Hue hue;
    Vec2 home;
    // In passes a second, as a whole pass adds 1 to t: at 0.42 a pass takes about 2.4 s.
    float markerSpeed;
    /// Near enough to the middle to stay in view when the variation shifts the wire.
    float spotX;
    // Sets how long the marker is over green. Easing makes it 1.5 times its average speed in
    // mid-pass, so on the coral wire it does 0.58 * 800 * 1.5 = 696 units a second. The spot and
    // the 30 wide marker together give 220 / 696, about 0.32 s.
    float spotWidth;
};

// Each marker is faster than the last, but every one stays on its green for at least 0.3 s of a pass: longer than a
// player takes to react.
const Wire wires[lineCount] = {{kit::sky, {0, 140}, 0.42f, 130, 190},
                               {kit::amber, {0, 0}, 0.5f, -55, 165},
                               {kit::coral, {0, -140}, 0.58f, 105, 190}};

/// Acts as the finger lands, since a click would come too late for a moving marker.
class Detonator : public Component, public PressHandler {
public:
    explicit Detonator(Game& game) : game_(game) {}

private:
    void onPointerDown(const PointerEvent&) override { game_->OnPointerDownFun(); }

    Ref<Game> game_;
};

void addBombs(Object& panel, Game& game) {
    // The order matters: the game stores this index under bombKey and also uses it for LevelTime
    // and BombTextValue.
    const char* pictures[bombCount] = {"dynamite", "cannonball", "suitcase", "alarmclock"};
    for (int index = 0; index < bombCount; ++index) {
        Image& bomb = addImage(panel, "Bomb", std::string("bomb_diffuse/") + pictures[index], {.at = {0, bombY}});
        // All the bombs lie on the same spot, so they start hidden and StartBombAgain shows just
        // one.
        game.bombObject[index] = bomb.object().setActive(false);
        game.BombTextValue[index] = kit::label(bomb, "Time", "00:00", {.at = {0, -30}, .size = {340, 140}},
                                               {.size = 116, .color = kit::coral.light});
    }
}

Object& addWire(Object& tray, Game& game, int index, std::array<Ref<Object>, 2>& startingSpots) {
    const Wire& wire = wires[index];
    Object& line =
        addImage(tray, "Wire", "bomb_diffuse/wire_" + std::string(wire.hue.name), {.at = wire.home, .size = {1700, 56}})
            .object();
    // Ends, green spot and marker are all children of the wire, so shuffleLines moves them
    // together by moving the wire alone.
    startingSpots = {line.addChild("Left", {-markerReach, 0}), line.addChild("Right", {markerReach, 0})};

    Object& spot =
        addImage(line, "Green", "bomb_diffuse/spot", {.at = {wire.spotX, 0}, .size = {wire.spotWidth, 96}}).object();
    addRectCollider(spot, {.trigger = true});
    spot.add<BombDiffuseTrigger>().bombDiffuse = game;
    game.GreenSport[index] = spot;

    Object& marker = addImage(line, "Marker", "bomb_diffuse/marker", {.at = {-markerReach, 0}}).object();
    // BombDiffuseTrigger answers only to markerTag; a marker without it would never count as on
    // green.
    addBoxCollider(marker.setTag(markerTag).setActive(false), {30, 60}, {.trigger = true});
    auto& glide = marker.add<MoveObjectBackAndForth>();
    glide.pointA = startingSpots[0];
    glide.pointB = startingSpots[1];
    glide.moveSpeed = wire.markerSpeed;
    game.backforthScritps[index] = glide;
    return line;
}

void addWires(Object& panel, Game& game) {
    Image& box = addImage(panel, "WireBox", "bomb_diffuse/box", {.at = {0, -150}});
    game.BombBottomPlace = box.object();
    Object& tray = addBox(box, "Tray", {.size = {960, 430}});
    // Cuts the wires at the tray's edge. They are 1700 wide, so even a shift of 330 leaves the
    // nearer end at 850 - 330 = 520, outside the edge at 480, and no wire end shows.
    tray.add<Mask>();
    game.BlueLinerect = addWire(tray, game, 0, game.LineOneSport);
    game.YellowLineRet = addWire(tray, game, 1, game.LineTwoSport);
    game.RedLineRect = addWire(tray, game, 2, game.LineThreeSport);
    game.StartBlueLinePos = wires[0].home;
    game.StartYellowLinePos = wires[1].home;
    game.StartRedLinePos = wires[2].home;
}

void addEffects(Object& scene, Game& game) {
    const auto add = [&scene](const char* name, Vec2 at, const kit::BurstLook& look) -> ParticleSystem& {
        ParticleSystem& burst = kit::addBurst(scene, name, look);
        burst.object().setPosition(at);
        burst.order = 5;
        return burst;
    };
    // The bombs are placed in canvas pixels but the bursts in world units, hence the conversion.
    const Vec2 bomb{0, bombY * Canvas::worldUnitsPerPixel};
    game.HitCorrectSportParticle = add("Snip", {0, 0}, {.kind = kit::Burst::Sparkles, .radius = 240});
    game.BlastParticle = add("Blast", bomb,
                             {.kind = kit::Burst::Smoke,
                              .colors = {kit::amber.light, kit::amber.main, kit::coral.main, kit::ink.light},
                              .radius = 900,
                              .count = 40});
    // Grows from 330 to its full 1100 within the first fifth of its life, 0.14 s, and has a higher
    // order than the smoke's 5.
    addParticles(game.BlastParticle, "Flash",
                 {.sprites = {"bomb_diffuse/collision"},
                  .burst = 1,
                  .life = 0.7f,
                  .speed = 0,
                  .size = 1100,
                  .sizeOverLife = {{0, 0.3f}, {0.2f, 1}, {1, 1.1f}},
                  .order = 6,
                  .autoPlay = false});
    for (const float x : {-3.f, 3.f}) {
        game.WinParticle.emplace_back(
            add("Confetti", {x, bomb.y}, {.kind = kit::Burst::Confetti, .radius = 600, .count = 45}));
    }
}

void buildScene(Object& scene) {
    auto& shake = addCamera(scene).object().add<CameraShake>();
    addBackdrop(scene, "bomb_diffuse/workshop");
    addNextGameIcon(scene);
    auto& game = scene.addChild("Game").add<Game>();
    game.Camshake = shake;

    Canvas& bench = addCanvas(scene, "Bench", {.mode = CanvasMode::Camera});
    // Only this canvas is listed, so start() switches the bench to World mode and leaves the HUD
    // as it is.
    game.MyCanVause.emplace_back(bench);
    Object& panel = addBox(bench, "BombPanel");
    game.canvasGroup = panel.add<CanvasGroup>();
    addBombs(panel, game);
    addWires(panel, game);
    addEffects(scene, game);

    Canvas& hud = addCanvas(scene, "Hud");
    game.MombDiffusedCounerText =
        kit::pill(hud, "Defused", "0", kit::topCentre, {.icon = "bomb_diffuse/bomb", .hue = kit::cream});
    Button& cut = kit::button(hud, "Cut", {.at = {0, -610}, .size = {720, 230}},
                              {.label = "Cut", .icon = "bomb_diffuse/scissors", .silent = true});
    // Sits on the button's own object, so hiding the button also cuts off the presses.
    cut.object().add<Detonator>(game);
    game.Button = cut.object();
    kit::hand(hud, {.path = {{260, -630}},
                    .caption = "Cut when the marker is on green",
                    .captionAt = {0, -430},
                    .hidesAtFirstTouch = true});
}

} // namespace

void install() {
    scenes::define("BombDiffuse", buildScene);
}

} // namespace fb::bomb_diffuse
