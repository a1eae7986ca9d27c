/*
 * Registers builders for the avatars and levels of the game, and assembles a level's scene when
 * its builder is called. Control enters at install, which hands the builders over as callbacks and
 * subscribes to the building of the hub. A level's number is the key throughout: it indexes
 * allLevels(), picks the landscape and decides whether the gallery is added. Objects that outlast
 * a level are made with the hub, behind a check that they do not exist yet.
 */
#include "engine/assets/assets.hpp"
#include "engine/render/render.hpp"
#include "games/shooting/vevevi_zorezi/controller.hpp"
#include "games/shooting/vevevi_zorezi/figures.hpp"
#include "games/shooting/vevevi_zorezi/game_play.hpp"
#include "games/shooting/vevevi_zorezi/hud.hpp"
#include "games/shooting/vevevi_zorezi/level_manager.hpp"
#include "games/shooting/vevevi_zorezi/levels.hpp"
#include "games/shooting/vevevi_zorezi/pieces.hpp"
#include "games/shooting/vevevi_zorezi/sound_manager.hpp"
#include "shell/shell.hpp"

namespace fb::vevevi_zorezi {
namespace {

struct Setting {
    const char* picture;
    Color stone;
    /// What a shake of the camera uncovers.
    Color surround;
};

/// Each is the scene of ten levels, and then they come round again.
constexpr Setting landscapes[] = {
    {"canyon", rgb(0xE0894F), rgb(0x8A4426)},  {"forest", rgb(0xB98550), rgb(0x34533F)},
    {"castle", rgb(0x5E4FB5), rgb(0x43397F)},  {"glacier", rgb(0x4684CC), rgb(0x2C5A8F)},
    {"harbour", rgb(0xD9707A), rgb(0x7C3046)},
};

/// Open at the sides, where the gallery's targets fly in.
constexpr Setting fairground{"fair", rgb(0xB9763F), rgb(0x7FD4FF)};

// Levels count from 1, so the subtraction keeps level 10 in the first landscape: 9 / 10 is 0, the
// canyon. Level 11 gives 1, the forest, and level 51 gives 5 % 5 = 0, the canyon again.
const Setting& settingOf(int level) {
    return level == specialLevel ? fairground : landscapes[(level - 1) / 10 % std::size(landscapes)];
}

std::string avatarPath(int avatar) {
    return fmt::format("VeveviZorezi/Player{}", avatar);
}

// Both bullet lists keep the order of allLevels(), so index n holds the bullets of level n,
// matching the lookup in buildScene. They are filled before the HUD is given the manager.
void addLevelManager(Object& scene) {
    auto& manager = scene.addChild("LevelManager").add<DarErerevGameManager>();
    for (const Level& level : allLevels()) {
        manager.blackBullets.push_back(level.plainBullets);
        manager.goldenBullets.push_back(level.goldenBullets);
    }
    addHud(scene, manager);
}

void addGallery(Object& scene) {
    auto& spawner = scene.addChild("Spawner").add<DarErerevSpawnManager>();
    spawner.targets = flyingTargets();
    spawner.objectPool = scene.addChild("Targets");
}

// The number must be a valid index of allLevels(), as at() throws otherwise.
void buildScene(Object& scene, int number) {
    const Level& level = allLevels().at(number);
    const Setting& setting = settingOf(number);
    addCamera(scene, {.background = setting.surround});
    addSprite(scene, art(setting.picture), {.order = order::setting});
    addWorldText(scene, level.title,
                 {.at = arenaOrigin + Vec2{arenaSize.x / 2, arenaSize.y + 0.3f}, .size = 0.42f, .order = order::wall});
    layers::separate();

    // Made first, so that the avatar is there when everything else starts.
    auto& root = scene.addChild("GamePlay").add<GamePlay>();
    // The special level goes by 0 here, and the others by their own number.
    root.LvlName = number == specialLevel ? 0 : number;
    Object& arena = scene.addChild("Arena", arenaOrigin);
    root.PlayerPos = arena.addChild("SpawnPoint", {1.4f, 0});

    Stage stage{arena, *root.PlayerPos, setting.stone};
    addBounds(stage, number != specialLevel);
    // Pieces are built in the order of the level's list. The result of findPieceKind is
    // dereferenced directly, so each kind named by a level has to be one that it finds.
    for (const Piece& piece : level.pieces) findPieceKind(piece.kind)->build(stage, piece.numbers);
    addLevelManager(scene);
    if (number == specialLevel) addGallery(scene);
}

// The hub can be built more than once, and the check on the controller stands for the sound
// manager and the bucks overlay as well. Names are pushed in order, so an avatar's number is its
// index in SpownPlayerName.
void addLastingObjects(Object& hub) {
    if (DarErerevGameController::Instance) return;
    auto& game = hub.addChild("DarErerevGameController").add<DarErerevGameController>();
    game.VoiceSP = assets::sprites("vevevi_zorezi/bubble_");
    for (int avatar = 0; avatar < avatarCount; ++avatar) game.SpownPlayerName.push_back(avatarPath(avatar));
    hub.addChild("DarErerevSoundManager").add<DarErerevSoundManager>();
    addBucksOverlay(hub);
}

} // namespace

void install() {
    forgetLevels();
    gameHooks->buildingHub.subscribe(addLastingObjects);
    for (int avatar = 0; avatar < avatarCount; ++avatar) {
        // The name comes from the same avatarPath that fills SpownPlayerName, so a name from that
        // list finds its template. The number is captured by value because the loop variable is
        // gone when the builder runs.
        templates::define(avatarPath(avatar), [avatar](Object& root) { buildAvatar(root, avatar); });
    }
    for (int number = 1; number <= levelCount; ++number) {
        scenes::define(sceneOfLevel(number), [number](Object& scene) { buildScene(scene, number); });
    }
}

} // namespace fb::vevevi_zorezi
