/*
 * Sets up a level's scene and runs the special level's shooting gallery. GamePlay puts the avatar
 * at a marker and picks music by level number; shooter() reaches that avatar, so it works only
 * after GamePlay::start. DarErerevSpawnManager switches the shared controller to the machine gun,
 * holds play off for the opening seconds, then sends in targets until the HUD's timer runs low.
 * Each FlyingObject makes one leap and destroys itself.
 */
#include "games/shooting/vevevi_zorezi/game_play.hpp"

#include "engine/animation/animation.hpp"
#include "engine/render/camera.hpp"
#include "engine/tween/tween.hpp"
#include "games/shooting/vevevi_zorezi/controller.hpp"
#include "games/shooting/vevevi_zorezi/game_ui.hpp"
#include "games/shooting/vevevi_zorezi/player_controller.hpp"
#include "games/shooting/vevevi_zorezi/sound_manager.hpp"
#include "monetization/monetization.hpp"
#include "shell/shell.hpp"

namespace fb::vevevi_zorezi {
namespace {

std::optional<int> musicBandOf(int level) {
    // Bands are ten levels wide: 1 to 10 give 0, 11 gives 1 and 40 gives 3. Level 0, a scene
    // without a number, has no band.
    if (level < 1 || level > 40) return std::nullopt;
    return (level - 1) / 10;
}

} // namespace

void GamePlay::awake() {
    // A duplicate leaves before beginVisit, so it does not count as another visit.
    if (Instance && Instance.get() != this) return object().destroy();
    Instance = this;
    controller().beginVisit();
}

void GamePlay::start() {
    PlayerPos->setActive(false);
    buildIndex = scenes::activeIndex();
    if (const auto band = musicBandOf(LvlName)) sounds().BgSoundActiveLevelVice(*band);

    const std::string& path =
        controller().SpownPlayerName.at(std::clamp(controller().currPlayerIndux, 0, avatarCount - 1));
    Object& avatar = instantiate(templates::require(path), PlayerPos->position());
    player = avatar.require<PlayerController>();
    if (PlayerPos->scale().x < 0) avatar.setScale(avatar.scale() * Vec3{-1, 1, 0});

    sounds().AudioMusicOfOn();
    sounds().SoundOffsetOn();
    // Levels below 20, 0 included, preload one pack, 20 to 70 the other, and those above 70 none.
    if (LvlName <= 70) PlayAssetsDeliveryManager::Instance->PreloadPack(LvlName >= 20 ? "vevevizorezi" : "zozevadu");
}

void GamePlay::LowBgVolume() {
    if (const auto band = musicBandOf(buildIndex)) sounds().BgSoundActiveLevelVolumeLow(*band);
}

void GamePlay::HighBgVolume() {
    if (const auto band = musicBandOf(buildIndex)) sounds().BgSoundActiveLevelVolumeRestVolume(*band);
}

void DarErerevSpawnManager::onEnable() {
    controller().currentBullet = BulletType::machinegun;
    controller().CurrenPlayTyp = PlayType::specialLvl;
}

void DarErerevSpawnManager::onDisable() {
    // The controller may already be gone when the scene is torn down.
    if (!DarErerevGameController::Instance) return;
    controller().putAwayMachineGun();
    controller().CurrenPlayTyp = PlayType::normalLvl;
    ++controller().BazukaCount;
    ++controller().GernateCount;
}

void DarErerevSpawnManager::start() {
    after(2, &DarErerevSpawnManager::startPlay);
    // Repeated, so that play switched on elsewhere in the meantime is switched off again.
    holdingOff_ = every(1, 0.1f, callback(*this, &DarErerevSpawnManager::OffPlay));
    after(2.5f, &DarErerevSpawnManager::startToPlay);
    shooter().PlayerAnim->setTrigger("Gun");
    sendGameEvent(gameName, GameManager::Instance->DarErerevSequenceName, "LevelSpecial", "_Restart");
    FirebaseInitialize::LogEventGame(fmt::format("{}_LevelSpecial{}_Restart", gameName, controller().currenLvlClick));
}

void DarErerevSpawnManager::OffPlay() {
    controller().CanPlayOn = false;
}

void DarErerevSpawnManager::startToPlay() {
    // Has to stop before play is allowed, or its next call would take play away again.
    holdingOff_.stop();
    controller().CanPlayOn = true;
}

void DarErerevSpawnManager::update() {
    // No target is sent in the timer's last second. The wait starts counting once startPlay has
    // run, so with the default 3 seconds the first target comes about 5 seconds in.
    if (!CanStartPoolObject || hud().TimerForSpecialLvl < 1) return;
    nextSpawnTime += clock::delta();
    if (nextSpawnTime < destroyTime) return;
    SpawnObject();
    nextSpawnTime = 0;
}

void DarErerevSpawnManager::SpawnObject() {
    Object& target = GetObjectFromPool().setActive(true);
    // Half the target's width is added so that it starts just out of view: size 5, aspect 0.5 and
    // scale 1 give 2.5 + 0.5 = 3.
    const float beyondEdge = Camera::main().size * screen::aspect() + target.scale().x / 2;
    const float x = dice().value() > 0.5f ? -beyondEdge : beyondEdge;
    target.setPosition(Vec3{x, dice().range(1.f, 6.f), 0});
}

Object& DarErerevSpawnManager::GetObjectFromPool() {
    // Only an inactive child is free. One made below may already be active, so SpawnObject
    // activates whichever it gets.
    for (Object* child : objectPool->children()) {
        if (!child->activeSelf()) return *child;
    }
    return instantiate(dice().pick(targets), objectPool);
}

void DarErerevSpawnManager::PrepopulatePool() {
    for (int i = 0; i < 5; ++i) instantiate(dice().pick(targets), objectPool).setActive(false);
}

void FlyingObject::start() {
    duration = dice().range(0.8f, 1.5f);
    startingX = object().position().x;
    MoveObjectInArc();
}

void FlyingObject::MoveObjectInArc() {
    // The sign of the starting x picks the opposite side: from 3 it leaps to -7, from -3 to 7.
    const Vec3 farSide{startingX > 0 ? -maxDistance : maxDistance, object().position().y + dice().range(-1.f, 2.f), 0};
    tween::jump(this, farSide, duration, {.local = true})
        .ease(Ease::Linear)
        .onComplete(*this, &FlyingObject::CheckCompletion);
    tween::localRotate(this, dice().range(-90.f, 90.f), duration).ease(Ease::Linear);
}

} // namespace fb::vevevi_zorezi
