/*
 * Builds the game's single scene in code and registers it with one template for each level.
 * `install` only stores the recipes; the objects are made when the scene is loaded or a level is
 * spawned. The scene builder adds the camera, the ground, the managers and the drawer, fills in
 * their templates and sounds, and passes the managers to the interface. The picture lookups turn a
 * skin's or ball's number into its art.
 */
#include "games/physics_puzzles/vuzu_va_dodev/scene.hpp"

#include <array>

#include "engine/render/render.hpp"
#include "games/physics_puzzles/vuzu_va_dodev/bead_drawer.hpp"
#include "games/physics_puzzles/vuzu_va_dodev/common.hpp"
#include "games/physics_puzzles/vuzu_va_dodev/game_manager.hpp"
#include "games/physics_puzzles/vuzu_va_dodev/hints.hpp"
#include "games/physics_puzzles/vuzu_va_dodev/hud.hpp"
#include "games/physics_puzzles/vuzu_va_dodev/level_manager.hpp"
#include "games/physics_puzzles/vuzu_va_dodev/shop.hpp"
#include "games/physics_puzzles/vuzu_va_dodev/sound_manager.hpp"
#include "kit/kit.hpp"
#include "shell/camera/camera_shake.hpp"
#include "shell/flow/next_game_icon.hpp"

namespace fb::vuzu_va_dodev {

namespace {

// The place in the list is the skin's number, and each name serves both the picture and the
// silhouette. Reordering changes what a number shows, and a name too few would leave a null entry
// that still compiles.
constexpr std::array<const char*, skinCount> skinNames{"smiling-face-with-horns", "jack-o-lantern", "ghost",
                                                       "alien-monster",           "goblin",         "ogre"};
constexpr std::array<const char*, ballCount> ballNames{"pearl",      "soccer", "basketball", "baseball", "doughnut",
                                                       "volleyball", "cookie", "eight",      "globe"};

void buildLine(Object& line) {
    line.setTag(crushingTag);
    addBody2D(line, {.mass = 3});
    line.add<DrawLine>();
}

void buildBead(Object& bead) {
    // Built inactive, so a bead stays unseen until it is switched on. The halo is wider than the
    // bead, 1.15 against 0.62, so it shows around the edge.
    bead.setActive(false).add<SpriteRenderer>(ballPicture(0)).size = Vec2{0.62f};
    addSprite(bead, art("halo"), {.width = 1.15f});
    bead.add<LinePointEffect>();
}

/// A large face that springs up over the level, on rays for a win.
Template emoji(const Sprite& face, bool happy) {
    // The face and the flag are captured by value, because the recipe runs long after this call
    // has returned.
    return {"Emoji", [face, happy](Object& emoji) {
                emoji.setLocalPosition(Vec2{0, 9.4f});
                if (happy) {
                    const auto& rays =
                        addSprite(emoji, "kit/rays", {.width = 8, .order = depth::effects, .color = kit::amber.light});
                    // The rays have their own animator: one even turn in 12 seconds, looped, apart
                    // from the face's rocking.
                    rays.object().add<Animator>(Clip().angle({{0, 0}, {12, 360, Ease::Linear}}).loop());
                }
                addSprite(emoji, face, {.width = 3.6f, .order = depth::effects + 1});
                // The face grows to full size in 0.4 seconds and rocks in shrinking swings, coming
                // to rest upright at 2.5 seconds.
                emoji.add<Animator>(Clip()
                                        .scale({{0, 0}, {0.4f, 1, Ease::OutBack}})
                                        .angle({{0, -20}, {0.5f, 9}, {1.1f, -7}, {1.8f, 4}, {2.5f, 0}}));
            }};
}

void addMeadow(Object& scene) {
    constexpr float wallX = 5.4f;
    constexpr float thickness = 4;
    addBackdrop(scene, art("morning"));
    addSprite(scene, art("turf"), {.at = {0, -2.1f}, .order = depth::scenery + 1});
    // The box is centred 2 below zero and is 4 thick, so the ground's surface lies at height 0. It
    // reaches 10.8 to each side, past the outer faces of the walls at 9.4.
    addBoxCollider(scene.addChild("Floor", {0, -thickness / 2}), {4 * wallX, thickness});
    for (const float side : {-1.f, 1.f}) {
        // Moving the centre out by half the thickness, to 7.4, puts the inner face exactly at
        // `wallX`, 5.4. The walls run from height -5 to 35, so they leave no gap at the floor.
        addBoxCollider(scene.addChild("Wall", {side * (wallX + thickness / 2), 15}), {thickness, 40});
    }
}

void addSoundManager(Object& scene) {
    auto& sound = scene.addChild("DrawSoundManager").add<DrawSoundManager>();
    // Interface sounds and game sounds each get a source of their own.
    sound.SFX_UI_Source = addAudioSource(sound.object());
    sound.SFX_Source = addAudioSource(sound.object());
}

void addDrawer(Object& scene) {
    auto& drawer = scene.addChild("BeadDrawer").add<BeadDrawer>();
    drawer.beadTemplate = {"Bead", buildBead};
    drawer.beadSound = "vuzu_va_dodev/drawing";
    drawer.myAudioSource = addAudioSource(drawer.object(), {.volume = 0.6f});
}

void buildScene(Object& scene) {
    addCamera(scene, {.at = {0, cameraHeight, -10}}).object().add<CameraShake>();
    addNextGameIcon(scene);
    addMeadow(scene);
    addSoundManager(scene);
    // The level manager and the labels read the stored progress when they start, so it has to be
    // in the scene as well.
    scene.addChild("PersistableData").add<PersistableData>();
    // Made before the game manager, which needs the level index when it starts.
    auto& levels = scene.addChild("LevelManager").add<LevelManager>();

    auto& game = scene.addChild("DrawGameManager").add<DrawGameManager>();
    game.lineParentTr = {"Line", buildLine};
    for (const Sprite& face : happyFaces()) game.happyEmojis.push_back(emoji(face, true));
    for (const char* face : {"sobbing", "pleading", "dizzy"}) game.sadEmojis.push_back(emoji(art(face), false));

    addDrawer(scene);
    scene.addChild("IdolScreenHint").add<IdolScreenHint>();
    // The interface is given the game, level and UI managers by reference, so it is built after
    // them.
    addInterface(scene, game, levels, scene.addChild("DrawUiManager").add<DrawUiManager>());
    auto& storedBall = scene.addChild("StoredBall").add<StoredBall>();
    // Filled in order, so an index in this list is the same ball number that `ballPicture` takes.
    for (int ball = 0; ball < ballCount; ++ball) storedBall.balls.push_back(ballPicture(ball));
}

} // namespace

Sprite skinPicture(int skin) {
    // `at` throws for a number outside the list instead of reading past its end.
    return art(std::string("monster_") + skinNames.at(skin));
}

Sprite skinSilhouette(int skin) {
    return art(std::string("silhouette_") + skinNames.at(skin));
}

Sprite ballPicture(int ball) {
    return art(ballNames.at(ball));
}

std::vector<Sprite> happyFaces() {
    return {art("starstruck"), art("partying"), art("cool")};
}

void install() {
    scenes::define(sceneName, buildScene);
    for (int number = 1; number <= levelCount; ++number) {
        // The name must match what `SpawnLevel` puts together from "Levels/", its prefix and the
        // number. Numbers start at 1, and each recipe keeps its own copy, as the loop's variable
        // is gone when a level is built.
        templates::define("Levels/Lv" + std::to_string(number), [number](Object& root) { buildLevel(root, number); });
    }
}

} // namespace fb::vuzu_va_dodev
