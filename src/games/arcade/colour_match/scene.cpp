/*
 * Builds the whole scene in code and registers it by name. The game manager is created first,
 * because the functions that add the square, the bursts and the game over panel store what they
 * make in its fields. The spawner, the difficulty script and the square are then handed to the
 * start panel's script and disabled, so nothing falls or turns until that script enables them. The
 * colour table drives block recipes, sides and bursts alike, which keeps their tags and order in
 * step.
 */
#include "engine/core/scene.hpp"
#include "engine/assets/assets.hpp"
#include "engine/render/render.hpp"
#include "engine/ui/ui.hpp"
#include "games/arcade/colour_match/game.hpp"
#include "kit/kit.hpp"
#include "shell/flow/next_game_icon.hpp"

namespace fb::colour_match {
namespace {

using Game = ColorMatchGameManager;

const Vec2 squareAt{0, -2.5f};
constexpr float halfSide = 2.1f;

// The recipe holds its own copy of the colour, as it runs later, each time the spawner drops a
// block. The tag set here is what the block compares with the side it hits.
Template blockTemplate(const Colour& colour) {
    return {"Block", [colour](Object& block) {
                // Damping works against gravity, so the block nears a steady speed instead of
                // gaining speed all the way down. Rotation is frozen to keep the picture upright.
                addBody2D(block.setTag(colour.tag),
                          {.gravityScale = 1.2f, .linearDamping = 1.3f, .freeze = {.rotation = true}});
                addCircleCollider(block, 0.7f);
                addTrail(block, {.width = 1.3f, .color = colour.hue.light.withAlpha(0.6f), .order = 1});
                addSprite(block, "colour_match/block_" + std::string(colour.hue.name), {.order = 2});
                auto& script = block.add<ColorMatchSpawnPrefab>();
                script.hitSounds = assets::clips("colour_match/hit_");
                script.gameOverSounds = assets::clips("colour_match/break_");
            }};
}

PlayerCube& addSquare(Object& scene, Game& game) {
    Object& square = scene.addChild("Square", squareAt);
    // Kinematic, so that landing blocks cannot push it and only PlayerCube turns it.
    addBody2D(square, {.type = BodyType::Kinematic, .smoothed = false});
    float angle = 0;
    for (const Colour& colour : colours) {
        Object& side = square.addChild("Side").setTag(colour.tag).setLocalAngle(angle);
        // A triangle from the centre to the two top corners. Turned by 0, 90, 180 and 270 degrees,
        // the four copies fill the square without overlapping, and each has its own tag.
        addPolygonCollider(side, {{0, 0}, {halfSide, halfSide}, {-halfSide, halfSide}});
        angle += 90;
    }
    const Clip gulp = Clip().scale({{0, 1}, {0.07f, 1.09f}, {0.22f, 1}});
    // Ends at 1.45 seconds, just before endGame hides the square at 1.5. Holding the last frame
    // keeps it at scale zero in between; a longer clip would be cut off.
    const Clip collapse = Clip()
                              .angle({{0, 0}, {0.06f, 9}, {0.16f, -9}, {0.26f, 6}, {0.36f, 0}})
                              .scale({{0.9f, 1}, {1.05f, 1.1f}, {1.45f, 0}});
    Object& picture = addSprite(square, "colour_match/square", {.order = 3}).object();
    game.Anim = picture.add<Animator>().onTrigger("color", gulp).onTrigger("end", collapse, Then::Hold);
    game.PlayerCube = square;
    return square.add<PlayerCube>();
}

void addBursts(Object& scene, Game& game) {
    // The middle of the top edge, at (0, -0.4), where the blocks come down. It is a child of the
    // scene and not of the square, so the bursts do not turn with it.
    Object& landing = scene.addChild("Landing", squareAt + Vec2{0, halfSide});
    game.GreenParticle = kit::addBurst(landing, "Hit", {.radius = 300});
    game.RedParticle = {addParticles(game.GreenParticle, "Flash",
                                     {.sprites = {"kit/ring"},
                                      .burst = 1,
                                      .life = 0.3f,
                                      .speed = 0.f,
                                      .size = 420,
                                      .sizeOverLife = {{0, 0.2f}, {1, 1}},
                                      .autoPlay = false})};
    kit::BurstLook shards{.kind = kit::Burst::Shards, .radius = 480, .count = 44};
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const kit::Hue& hue = colours[i].hue;
        // burstOf returns a reference to the manager's own field, so this assignment fills it:
        // index 0 sets GreenParticle1.
        game.burstOf(i) =
            kit::addBurst(landing, "Sparkles", {.kind = kit::Burst::Sparkles, .colors = {hue.light}, .count = 10});
        shards.colors.push_back(hue.main);
    }
    // Added after the loop, once the shards have collected the main colour of all four sides.
    game.ColorBreakParticle = kit::addBurst(landing, "Break", shards);
}

ColorMatchGameStart& addStartPanel(Canvas& canvas) {
    auto panel =
        kit::panel(canvas, "Start", {.title = "Colour Match", .hue = kit::violet, .lift = 300, .startsShown = true});
    // Barely dimmed, so that the square's colours can be learnt before the first block.
    panel.object().require<Graphic>().setAlpha(0.15f);
    panel.paragraph("Tap left or right to turn.\nCatch each block on its colour!");
    auto& start = canvas.object().add<ColorMatchGameStart>();
    start.startPanel = panel.object();
    start.panelAlpha = panel.object().require<CanvasGroup>();
    // Between the wheel's stand and the banner.
    start.TapHint = kit::pill(panel.object(), "TapHint", "Tap here to start", {.at = {0, -730}, .size = {620, 96}},
                              {.hue = kit::amber});
    // Sits on the label's parent, so that the pulse takes in the pill around the text as well.
    start.hintAlpha = start.TapHint->object().parent()->add<CanvasGroup>();
    kit::hand(panel.object(), {.path = {{0, -250}}});
    return start;
}

void addGameOverPanel(Canvas& canvas, Game& game) {
    auto panel = kit::panel(canvas, "GameOver", {.title = "Game Over", .startsShown = true});
    const Clip sway = Clip().angle({{0, 0}, {0.4f, 8}, {1.2f, -8}, {1.6f, 0}}).loop();
    game.OverAnim = panel.picture("kit/trophy").object().add<Animator>(sway);
    game.gameoverText =
        kit::label(panel.row("Result", 220), "Text", "", fillParent(), {.size = 80, .color = kit::ink.main});
    panel.button("Replay", {.label = "Play again", .icon = "kit/replay"}).onClick(game, &Game::Replay);
    game.panelAlpha = panel.object().require<CanvasGroup>();
    // Hidden by its alpha and left active, because endGame only raises the alpha and never
    // activates the panel.
    game.panelAlpha->setAlpha(0);
}

void buildScene(Object& scene) {
    addCamera(scene);
    addBackdrop(scene, "colour_match/fair");
    addNextGameIcon(scene);
    auto& game = scene.addChild("Game").add<Game>();
    game.audioSource = addAudioSource(game.object());
    game.SM = game.object().add<ColorMatchSpawnManager>();
    for (const Colour& colour : colours) game.SM->blockTemplates.push_back(blockTemplate(colour));
    auto& difficulty = game.object().add<ColorMatchDificulties>();
    difficulty.SM = game.SM;
    PlayerCube& square = addSquare(scene, game);
    addBursts(scene, game);

    // To either side of the blocks' path.
    Canvas& canvas = addCanvas(scene, "Hud");
    game.scoreText = kit::pill(canvas, "Score", "", {.at = {-310, -290}, .size = {380, 100}, .anchor = anchor::top},
                               {.hue = kit::cream});
    game.bestText = kit::label(canvas, "Best", "", {.at = {310, -290}, .size = {380, 100}, .anchor = anchor::top},
                               {.color = kit::amber.light, .outline = kit::ink.lip});
    ColorMatchGameStart& start = addStartPanel(canvas);
    start.gameScripts = {game.SM, difficulty, square};
    // The spawner's clock advances only in its update, so the three seconds before the first block
    // count from the end of the start panel.
    for (const auto& script : start.gameScripts) script->setEnabled(false);
    addGameOverPanel(canvas, game);
}

} // namespace

void install() {
    // Replay loads the scene again and so gets a freshly built one, with no state to undo by hand.
    scenes::define("ColourMatch", buildScene);
}

} // namespace fb::colour_match
