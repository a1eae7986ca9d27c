/*
 * Builds the play screen in code: the components that run the game, the board's frame, the tray,
 * the line effects and the texts above them. buildPlayScreen makes most of the components first
 * and hands them to the helpers, which build objects and store references to them in the
 * components' public fields. Those fields are how the game logic reaches the scene, so a helper
 * left out leaves them at their defaults. The cells are not made here: addBoard only gives the
 * generator their template, and GridClearGamePlay::start has the board generated.
 */
#include "engine/animation/animator.hpp"
#include "engine/particles/particles.hpp"
#include "engine/physics2d/collider.hpp"
#include "engine/ui/builders.hpp"
#include "games/board/grid_clear/game_play.hpp"
#include "games/board/grid_clear/panels.hpp"
#include "games/board/grid_clear/scene.hpp"
#include "games/board/grid_clear/score.hpp"
#include "games/board/grid_clear/utilities.hpp"
#include "kit/kit.hpp"

namespace fb::grid_clear {
namespace {

// In units of the canvas.
constexpr float boardY = 60;
constexpr float trayY = -296;
constexpr float containerPitch = 166;
// The size of the board, the number of line effects and the width of their particles all come from
// this, so they stay in step.
constexpr int boardSide = 8;
constexpr float cellPitch = cellSide + cellGap;

constexpr int alertOrder = 5;

void buildCell(Object& cell) {
    cell.add<Image>("grid_clear/cell");
    // GridClearGamePlay::onDrag finds the cell under a shape by this collider, and then takes the
    // GridClearBlock from the same object.
    addBoxCollider(cell, Vec2(cellSide));
    Image& block = addImage(cell, "Block", {}, {}, {.color = colors::clear});
    kit::label(block, "Counter", "", {.at = {-2, -4}, .size = Vec2(cellSide)}, {.size = 28}).object().setActive(false);
    cell.add<GridClearBlock>();
}

void addBoard(Object& screen, GameBoardGenerator& generator) {
    Object& content = addBox(screen, "Game-Content", {.at = {0, boardY}});
    addImage(content, "Frame", "grid_clear/frame", {.size = Vec2(canvasSize.x)});
    generator.TotalRows = boardSide;
    generator.TotalColumns = boardSide;
    generator.BoardContent = addBox(content, "Cells", {});
    generator.emptyGridClearBlockTemplate = {"Cell", buildCell};
}

void addTray(Object& screen) {
    auto& spawner = addBox(screen, "Tray", {.at = {0, trayY}}).add<BlockShapeSpawner>();
    spawner.shapeGridClearBlockList = ShapeBlockList::load("grid_clear/data/shapes.json");
    spawner.shapeGridClearBlockList_Plus = ShapeBlockList::load("grid_clear/data/shapes_plus.json");
    // The containers are placed relative to the tray and the sparkles relative to the screen,
    // which is why only the latter repeat trayY. Both lists are filled in the same order, so an
    // index means the same place in each: index 0 is x = -166.
    for (const float x : {-containerPitch, 0.f, containerPitch}) {
        spawner.ShapeContainers.emplace_back(addBox(spawner, "Container", {.at = {x, 0}}));
        Object& above = addBox(screen, "Arrival", {.at = {x, trayY}});
        spawner.ShapeContainersParticle.emplace_back(
            kit::addBurst(above, "Sparkles", {.kind = kit::Burst::Sparkles, .radius = 150, .count = 10}));
    }
}

/// A flash along a line, with chips and sparks. It is put on the fifth cell, half a cell past the line's middle.
Object& addLineEffect(Object& parent, float angle) {
    Object& effect = addBox(parent, "LineEffect", {}).setLocalAngle(angle).setActive(false);
    // With eight cells the middle lies between the fourth and the fifth, so half a pitch back from
    // the fifth centres the effect. In a column, the turn by -90 makes this same shift point up,
    // towards the fourth cell.
    Object& middle = addBox(effect, "Middle", {.at = {-cellPitch / 2, 0}});
    Image& flash = addImage(middle, "Flash", "grid_clear/flash", {.size = {canvasSize.x, 2 * cellPitch}});
    flash.object().add<Animator>(
        Clip().alpha(flash, {{0, 0.9f}, {0.35f, 0}}).stretch({{0, {0.8f, 0.6f}}, {0.35f, {1, 1.1f}, Ease::OutQuad}}));

    ParticleOptions debris{.sprites = {"grid_clear/chip"},
                           .burst = 26,
                           .shape = EmitShape::Fan,
                           .box = {boardSide * cellPitch, cellSide / 2, 0},
                           .spread = 180,
                           .life = {0.3f, 0.5f},
                           .speed = {90, 300},
                           .size = {10, 24},
                           .angle = {0, 360},
                           .spin = {-400, 400},
                           .gravity = 600,
                           .autoPlay = false};
    auto& tint = effect.add<AssingColorAndOffParticle>();
    tint.Startcolorparti.emplace_back(addParticles(middle, "Chips", debris));
    // The same options serve again: what is not set here, such as the box, life, speed and spin,
    // is shared with the chips. Unlike the chips, the glints play by themselves.
    debris.sprites = {"grid_clear/glint"};
    debris.burst = 12;
    debris.size = {20, 42};
    debris.gravity = 0;
    debris.autoPlay = true;
    tint.GradientColorParticle.emplace_back(addParticles(middle, "Glints", debris));
    return effect;
}

void addLineEffects(Object& screen, GridClearGamePlay& play) {
    Object& effects = addBox(screen, "Effects");
    // One loop can fill both lists because the board is square: addBoard takes its rows and its
    // columns from boardSide.
    for (int line = 0; line < boardSide; ++line) {
        play.HorizonatalEffect.emplace_back(addLineEffect(effects, 0));
        play.VerticleEffect.emplace_back(addLineEffect(effects, -90));
    }
    for (const kit::Hue& hue : kit::brightHues) play.ParticleColor.push_back(hue.light);
    play.ParticleColor.insert(play.ParticleColor.end(), {rgb(0xFFA8E2), rgb(0x8DF5EE)});
}

void addSounds(GridClearGamePlay& play) {
    play.GridClearBlockSelectSound = "grid_clear/pick_up";
    play.GridClearBlockPlaceSound = "grid_clear/place";
    play.GridClearBlockNotPlacedSound = "grid_clear/put_back";
    play.lineClear1 = "grid_clear/clear_1";
    play.lineClear2 = "grid_clear/clear_2";
    play.lineClear3 = "grid_clear/clear_3";
    play.lineClear4 = "grid_clear/clear_4";
}

// A template whose object only triggers the praise: once built, it shows the words through
// kit::praise and destroys itself. The lambda keeps the pointer to the words, not a copy of them,
// so they have to outlive it, as string literals do; the hue is copied.
Template praise(const char* words, const kit::Hue& hue) {
    return {"Praise", [words, hue](Object& cue) {
                kit::praise(words, hue, {-30, 220});
                cue.destroy();
            }};
}

void addScore(Object& hud, ScoreManager& score) {
    const Place best{.at = {0, -78}, .size = {340, 88}, .anchor = anchor::top};
    score.txtBestScore = kit::pill(hud, "Best", "0", best, {.icon = "kit/crown"});
    score.txtBestScore->setColor(kit::amber.light);
    score.txtScore =
        kit::label(hud, "Score", "0", {.at = {0, -218}, .size = {480, 170}, .anchor = anchor::top}, {.size = 136});

    score.scoreAnimator = addBox(hud, "Gain", {}).setActive(false);
    Text& gain =
        kit::label(score.scoreAnimator, "Points", "", {.size = {320, 130}}, {.size = 96, .outline = kit::ink.main});
    // The points pop up to full size in 0.2 s, rise for 0.9 s, and fade only over the last 0.3 s
    // of that, from 0.6 to 0.9.
    gain.object().add<Animator>(Clip()
                                    .scale({{0, 0.3f}, {0.2f, 1, Ease::OutBack}})
                                    .offset({{0, {0, 0}}, {0.9f, {0, 130}, Ease::OutQuad}})
                                    .alpha(gain, {{0.6f, 1}, {0.9f, 0}}));
    score.txtAnimatedText = gain;
    score.VoiceText = {praise("Good!", kit::mint), praise("Great!", kit::amber), praise("Super!", kit::sky),
                       praise("Amazing!", kit::violet), praise("Fantastic!", kit::coral)};
}

void addCombo(Object& hud, GridClearGamePlay& play) {
    Object& combo = kit::slab(hud, "Combo", {.at = {375, -226}, .size = {260, 110}, .anchor = anchor::top}, kit::amber);
    kit::label(combo, "Word", "Combo", {.at = {-34, 6}, .size = {160, 70}}, {.size = 46});
    play.comboText = kit::label(combo, "Count", "", {.at = {82, 8}, .size = {64, 96}}, {.size = 76});
    combo.setLocalAngle(6).setActive(false).add<AutoDisable>().destroyAfterTime = 1.5f;
    kit::popInWhenShown(combo);
    play.Combo = combo;
}

void addAlert(Object& hud, GamePlayUI& ui) {
    // alertWindow is the object of the whole canvas, so hiding it takes the sign below it along.
    ui.alertWindow = addCanvas(hud, "Alert", {.order = alertOrder}).object().setActive(false);
    Object& sign = kit::slab(ui.alertWindow, "Sign", {.at = {0, 2 * boardY}, .size = {860, 200}}, kit::coral);
    kit::label(sign, "Words", "", {.at = {0, 6}, .size = {780, 150}}, {.size = 96});
    kit::popInWhenShown(sign);
}

} // namespace

void buildPlayScreen(Object& screen) {
    screen.rect().setPlace(fillParent());
    screen.add<GameProgressManager>();
    // These start in the order in which they are made, and the board needs the saved game and the score.
    auto& generator = screen.add<GameBoardGenerator>();
    auto& score = screen.add<ScoreManager>();
    auto& play = screen.add<GridClearGamePlay>();
    play.MaxAllowedRescuePerGame = 1;
    play.BombSprite = "grid_clear/bomb";
    addSounds(play);

    // GridClearGamePlay::start generates the board from the sizes and the template set here, so
    // this has to be done before the components start.
    addBoard(screen, generator);
    addLineEffects(screen, play);
    Object& hud = addPixelSpace(screen, "Hud");
    addScore(hud, score);
    addCombo(hud, play);
    addAlert(hud, screen.add<GamePlayUI>());
    addTray(screen);
}

} // namespace fb::grid_clear
