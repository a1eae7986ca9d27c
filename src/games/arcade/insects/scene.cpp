/*
 * Builds the scene for both modes of the insect game and wires its parts into InsectManager, whose
 * start needs them all in place. Both settings are made inactive, and the manager shows the one
 * for the mode being played. Insects are only described here, as templates, and are built when
 * they are spawned. The art follows the level index that GameManager keeps for each mode.
 */
#include "engine/core/scene.hpp"
#include "engine/animation/animation.hpp"
#include "engine/particles/particles.hpp"
#include "engine/render/render.hpp"
#include "engine/ui/ui.hpp"
#include "games/arcade/insects/game.hpp"
#include "kit/kit.hpp"
#include "shell/shell.hpp"

namespace fb::insects {
namespace {

using Game = InsectManager;

constexpr int pizzaPieces = 60;
constexpr float outermostPiece = 3.55f;
// One circle serves for both the press and the bite: with a piece's 0.25 it touches the pizza when
// the centres are 1.15 apart.
constexpr float insectReach = 0.9f;

/// Each level of a mode is played somewhere else; a mode's levels go round these.
struct Feast {
    const char* backdrop;
    const char* food;
    /// What a biting ant carries away.
    const char* crumb;
    const char* hint;
};

const Feast feasts[] = {{"table", "pizza", "crumb", "Tap the ants to save the pizza"},
                        {"picnic", "pie", "pie_crumb", "Tap the ants to save the pie"},
                        {"party", "cake", "cake_crumb", "Tap the ants to save the cake"},
                        {"bakery", "cookie", "cookie_crumb", "Tap the ants to save the cookie"},
                        {"summer", "melon", "melon_crumb", "Tap the ants to save the melon"}};

const char* const grounds[] = {"garden", "kitchen", "deck", "dunes", "woods"};

template <typename T, std::size_t N>
const T& roundOf(const T (&places)[N], int level) {
    // With five places, level 3 takes the fourth and level 5 would be back at the first.
    return places[static_cast<std::size_t>(level) % N];
}

std::string art(const char* name) {
    return std::string("insects/") + name;
}

void buildInsect(Object& parent, const Sprite& picture, const Sprite& crumb) {
    parent.add<InsectParent>();
    // Nearer than the pizza, so that a press finds it first.
    Object& object = parent.addChild("Insect", Vec3{0, 0, -1}).setTag(insectTag);
    addBody2D(object, {.type = BodyType::Kinematic, .smoothed = false});
    addCircleCollider(object, insectReach);

    auto& insect = object.add<InsectController>();
    insect.mySpr = addSprite(object, picture, {.order = 5});
    // The legs are drawn in mid-stride, so mirroring the picture takes a step.
    insect.anim = object.add<Animator>(
        Clip().value(insect.mySpr, &SpriteRenderer::flipY, {{0, false}, {0.14f, true}, {0.28f, false}}).loop());
    // Hidden until the insect bites. As a child of the picture it disappears with it when the
    // insect is squashed.
    insect.crumb = addSprite(insect.mySpr, crumb, {.at = {1.1f, 0}, .order = 4}).object().setActive(false);
    insect.bubblesSpr = {"insects/splat_mint", "insects/splat_amber", "insects/splat_violet"};
    insect.BubbleSpr = addSprite(object, insect.bubblesSpr[0], {.order = 2});
    // The same picture in grey, ordered below the live one, so it shows fully once countSquash
    // hides that.
    insect.deadInsect = addSprite(object, picture, {.width = 1.7f, .order = 3, .color = rgb(0x9A94A8)});
    for (const auto& remains : {insect.BubbleSpr, insect.deadInsect}) {
        // A width of zero lets KillInsect open them sideways to 1.5.
        remains->object().setScale(Vec2{0, 1}).setActive(false);
    }
}

Template insectTemplate(const Sprite& picture, const Sprite& crumb) {
    // Captured by value, because the template is used at spawn time, when buildScene and its local
    // crumb are gone.
    return {"Walker", [picture, crumb](Object& parent) { buildInsect(parent, picture, crumb); }};
}

/// Insects come in from the sides only above and below the pizza, which nearly fills the width: one that came in
/// beside it would bite before a player could reach it.
void addPaths(Object& scene, Game& game) {
    Object& paths = scene.addChild("Paths");
    for (int lane = -3; lane <= 3; ++lane) {
        const float across = 1.15f * lane;
        game.upPaths.emplace_back(paths.addChild("Up", {across, 10.8f}));
        game.DownPaths.emplace_back(paths.addChild("Down", {across, -10.8f}));
    }
    for (const float side : {-1.f, 1.f}) {
        for (int lane = 0; lane < 3; ++lane) {
            // Heights are 5.2, 6.3 and 7.4, above and below. The farthest bite happens about 3.54
            // + 1.15 = 4.69 from the centre, so no insect starts within reach, and a path between
            // two upper ends misses the pizza.
            const float height = side * (5.2f + 1.1f * lane);
            game.rightPaths.emplace_back(paths.addChild("Right", {6.2f, height}));
            game.leftPaths.emplace_back(paths.addChild("Left", {-6.2f, height}));
        }
    }
}

Object& addSetting(Object& scene, const std::string& backdrop, const char* hint) {
    Object& setting = scene.addChild("Setting").setActive(false);
    addBackdrop(setting, backdrop);
    kit::hand(addCanvas(setting, "Hint"), {.caption = hint, .captionAt = {0, -620}, .hidesAtFirstTouch = true});
    return setting;
}

/// The pieces lie like a sunflower's seeds, which covers the disc evenly.
void addPizza(Object& setting, const Feast& feast) {
    constexpr float goldenAngle = 137.508f;
    // The food is hidden wherever a mask is on, so a bite appears as soon as an insect enables its
    // piece's mask.
    addSprite(setting, art(feast.food)).maskInteraction = MaskInteraction::VisibleOutside;
    for (int index = 0; index < pizzaPieces; ++index) {
        const float angle = index * goldenAngle;
        // The root makes the area, not the radius, grow evenly with the index: piece 0 lies 0.32
        // from the centre, piece 30 at 2.53 and piece 59 at 3.54.
        const float reach = outermostPiece * std::sqrt((index + 0.5f) / pizzaPieces);
        Object& piece = setting.addChild("Piece", direction(angle) * reach).setTag(pizzaTag).setLocalAngle(angle);
        addCircleCollider(piece, 0.25f);
        piece.add<SpriteMask>("insects/bite").setEnabled(false);
    }
}

void addSwatter(Game& game) {
    game.insectsKiller = addSprite(game, "insects/swatter", {.order = 10, .angle = 25});
    game.insectsKiller->setEnabled(false);
    // The hit trigger starts this clip. Its event shows the sprite and plays the swat clip by the
    // name swatState, whose own last event hides the sprite again.
    const Clip arrive = Clip().event(0.01f, game, &Game::AfterGettingIntoScreen).lasting(0.1f);
    const Clip swat = Clip(swatState)
                          .scale({{0, 1.5f}, {0.05f, 0.95f}, {0.12f, 1}, {0.24f, 1.4f}})
                          .alpha(game.insectsKiller, {{0.12f, 1}, {0.24f, 0}})
                          .event(0.24f, game, &Game::DisableSpriteAndResetAnimator);
    game.insectKillerAnim = game.insectsKiller->object().add<Animator>().addState(swat).onTrigger("hit", arrive);
}

void addEndPanel(Canvas& canvas, Game& game) {
    auto panel =
        kit::panel(canvas, "GameOver", {.title = "You Win!", .icon = "insects/lady-beetle", .hue = kit::amber});
    game.WinorLose = panel.title();
    // Only the pizza levels are rated.
    if (GameManager::Instance->InsectPlayModeIndux == 0) {
        game.ScoreGameOver =
            kit::pill(panel.row("Rating", 140), "Stars", "0", {.size = {280, 120}}, {.icon = "kit/star"});
    }
    // Both buttons are silent because RestartFun, which both reach, plays the click.
    panel.button("Next", {.label = "Next", .icon = "kit/next", .silent = true}).onClick(game, &Game::NextBtnFun);
    panel.button("Restart", {.label = "Play again", .icon = "kit/replay", .hue = kit::sky, .silent = true})
        .onClick(game, &Game::RestartFun);
    auto& confetti =
        kit::addBurst(panel.object(), "Confetti", {.kind = kit::Burst::Confetti, .radius = 800, .count = 80});
    // Lets the confetti start by itself when a win activates its object.
    confetti.options.autoPlay = true;
    game.WinEffect = confetti.object().setActive(false);
    game.GameOver = panel.object();
}

void buildScene(Object& scene) {
    addCamera(scene).object().add<CameraShake>();
    addNextGameIcon(scene);
    auto& game = scene.addChild("Game").add<Game>();
    // Squashes needed to win each level. The stored level index points into these lists, and their
    // sizes set where it wraps.
    game.LvlComplextyAntPizza = {10, 15, 20, 27, 35};
    game.LvlComplextySimple = {12, 18, 25, 32, 40};
    game.PizzaCount = pizzaPieces;
    game.PizzaOutConter = 36;
    const GameManager& shell = *GameManager::Instance;
    const Feast& feast = roundOf(feasts, shell.InsectCurrentlvlPizza);
    const Sprite crumb = art(feast.crumb);
    game.pizzaInsect = insectTemplate("insects/ant", crumb);
    for (const char* kind : {"insects/ladybird", "insects/beetle", "insects/roach"}) {
        game.simpleInsects.push_back(insectTemplate(kind, crumb));
    }
    game.insectContent = scene.addChild("Insects");
    game.bg1 = addSetting(scene, art(feast.backdrop), feast.hint);
    game.bg2 =
        addSetting(scene, art(roundOf(grounds, shell.InsectCurrentlvlSimple)), "Tap the bugs before they escape");
    // The pieces sit under bg1, which stays inactive in simple mode, so there the bugs find
    // nothing to bite.
    addPizza(*game.bg1, feast);
    addPaths(scene, game);
    addSwatter(game);

    Canvas& canvas = addCanvas(scene, "Hud", {.order = 1});
    game.KilledInsectsTxt =
        kit::pill(canvas, "Count", "", kit::topCentre, {.icon = "insects/lady-beetle", .hue = kit::cream});
    addEndPanel(canvas, game);
}

} // namespace

void install() {
    scenes::define("InsectsKiller", buildScene);
}

} // namespace fb::insects
