/*
 * Turns the player's stored position into a level in the scene and moves that position on when a
 * level is won or skipped. On start the position is read from storage, mapped through the level
 * order to a template number, and that template is instantiated. Advancing stores the next
 * position and reloads the scene, so the new level appears through the same start. The code also
 * offers the shop and level selection, and hands the chosen skin to the hand through an event.
 */
#include "games/physics_puzzles/vudad_azaror/level_manager.hpp"

#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/template.hpp"
#include "engine/render/camera.hpp"
#include "engine/settings/settings.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/screen_change.hpp"
#include "games/physics_puzzles/vudad_azaror/audio.hpp"
#include "games/physics_puzzles/vudad_azaror/bubbles.hpp"
#include "games/physics_puzzles/vudad_azaror/coins.hpp"
#include "games/physics_puzzles/vudad_azaror/common.hpp"
#include "games/physics_puzzles/vudad_azaror/menus.hpp"
#include "games/physics_puzzles/vudad_azaror/shop.hpp"
#include "kit/showing.hpp"
#include "monetization/monetization.hpp"
#include "shell/flow/game_manager.hpp"
#include "shell/util/feedback.hpp"

namespace fb::vudad_azaror {
namespace {

using Manager = VudadAzarorLevelManager;

constexpr int firstReplayPosition = 5;
constexpr int lastReplayPosition = 19;
constexpr int shopOfferInterval = 4;

// Looked up afresh on each call: a remote order that is loaded and not empty wins, and the bundled
// one stands in otherwise.
std::vector<int> levelOrder() {
    const auto& remote = FirebaseInitialize::Instance;
    const bool usable = remote && !remote->LevelvozazErediz.Level.empty();
    return usable ? remote->LevelvozazErediz.Level : default_records::vudadAzaror().Level;
}

} // namespace

PersistableSO::PersistableSO()
    : SingleLevelProgress({.positionKey = keys::position,
                           .shownKey = keys::shownLevel,
                           .orderLength = [] { return static_cast<int>(levelOrder().size()); },
                           .firstReplay = firstReplayPosition,
                           .lastReplay = lastReplayPosition,
                           .replayBelowStart = true}) {}

void Manager::start() {
    *currentLevel = PersistableSO::Instance->currentLevelNumReal;
    after(0.3f, &Manager::offerShop);
    if (isSwitchedOn(keys::zonedBackground) && *currentLevel < std::ssize(levelsBgColor)) {
        Camera::main().background = levelsBgColor[*currentLevel];
    }
    pauseAllAmbience();
    loadLevel();
    if (isSwitchedOn(keys::cameraIntro)) {
        after(1, &Manager::GameStart);
    } else {
        GameStart();
    }
    VudadAzarorAudioManager::instance->BgSoundOn();
}

int Manager::GetCurrentProgressionLevelIndex(int lvIndex) const {
    const std::vector<int> order = levelOrder();
    return lvIndex >= 0 && lvIndex < std::ssize(order) ? order[lvIndex] : -1;
}

// With the order {3, 1, 7}, position 2 loads "LevelsVudad/Lv7". A position outside the order gives
// a name ending in -1, for which no template is found. The old level is destroyed before the
// lookup, so a miss leaves none in the scene.
void Manager::loadLevel() {
    if (*currentLevel > maxLevels) return;
    const std::string name = levelPrefix + std::to_string(GetCurrentProgressionLevelIndex(*currentLevel));
    if (currentLevelPrefab) currentLevelPrefab->destroy();
    const Template recipe = templates::find("LevelsVudad/" + name);
    if (!recipe) return;
    currentLevelPrefab = instantiate(recipe).setName(name);
    levelScript = currentLevelPrefab->get<VudadAzarorLevelScript>();
}

void Manager::GameStart() {
    // Holds the scene's name. ReloadScene loads whatever is stored here, so this must run before
    // the first reload.
    currentSceneIndex = scenes::activeName();
    after(1, &Manager::typeLevelNumber);
    events->OnGameFailed.subscribe(whileEnabled(*this), [] { shell::vibrateIfAllowed(70); });
    events->OnItemPicked.subscribe(whileEnabled(*this), [] { stopFlyingBubble(); });
    after(0.3f, &Manager::offerLevelSelection);
    kit::show(SkipLevelButton, *currentLevel > lastTutorialPosition);
}

void Manager::typeLevelNumber() {
    const std::string title = "LEVEL " + std::to_string(PersistableSO::Instance->currentLevelNumProgressive);
    kit::show(levelNumText->object().parent());
    typeText(levelNumText, title, 0.5f).owner(*this).onUpdate([this] {
        // Keeps the sounds in step with the typing, at most one per update. At a text length of 3
        // they go on until the count is 4, then wait for a fourth letter.
        if (lettersSounded > levelNumText->text().size()) return;
        playOneShot("TypeSound");
        ++lettersSounded;
    });
}

void Manager::offerShop() {
    // The stored flag keeps a retry from making the offer again. advance clears it, so the offer
    // returns at positions such as 4, 8 and 12.
    if (settings::getInt(keys::shopOffered) != 0 || *currentLevel % shopOfferInterval != 0 || !handSelectionPanel)
        return;
    kit::show(handSelectionPanel);
    tween::scale(handSelectionPanel, Vec2{1}, 0.2f).from(Vec2{0.7f});
    settings::setInt(keys::shopOffered, 1);
}

void Manager::offerLevelSelection() {
    // Reads and clears the flag in one step. It is static and so outlives the reload, and without
    // the clearing the panel would open again in the next scene.
    if (!std::exchange(*showLevelSelectionOnGameComplete, false)) return;
    tween::scale(levelSelectionPanel, 1, 1).from(0.f);
    kit::show(levelSelectionPanel);
}

void Manager::LoadNextLevel() {
    if (*VudadAzarorCoinsManager::isCoinAnimationON || hasAdvanced) return;
    // With fewerAds on, leaving position 4 makes a request here and leaving 5 does not. The test
    // has to come before advance changes the position. ReloadScene makes its own request either
    // way.
    if (!isSwitchedOn(keys::fewerAds) || *currentLevel % 2 == 0)
        GameManager::Instance->ShowInterStatialAds({.raw = "nextLevel", .placement = analyticsName});
    advance();
}

void Manager::LoadNextLevelAfterReward() {
    if (hasAdvanced) return;
    // Must be set before advance, which raises currentLevel: the report is about the level being
    // left.
    AdjustTrackingManager->Level = *currentLevel;
    AdjustTrackingManager->LevelFinishedSuccessEventWithreason(0, "skip");
    advance();
}

void Manager::advance() {
    hasAdvanced = true;
    settings::setInt(keys::shopOffered, 0);
    // From position 7 this stores 8, and the line below, relying on the increment here, stores 8
    // as well. After the reload, start takes the position from PersistableSO again.
    PersistableSO::Instance->IncreaseLevelNumber(++*currentLevel);
    settings::setInt(keys::lastAdvance, *currentLevel);
    ReloadScene();
}

void Manager::LoadNextLevelWithRewardedVideo(const std::string&) {
    AdjustTrackingManager->notePlacement("Skip");
    MonetizationServices::Ads::ShowRewarded(callback(*this, &Manager::LoadNextLevelAfterReward),
                                            "VozazErediz_SkipLevel" + std::to_string(*currentLevel));
}

void Manager::ReloadCurrentLevel() {
    // The reload comes after a pause, and the fade that loads the scene after that: a second tap on Retry before the
    // fade has begun is part of this choice, not a second reload with an advertisement of its own. The pause runs on
    // the game's time, which stands still in the background, so the screen is held until the fade takes it over.
    ui::beginScreenChange(object());
    after(delayBeforeNextLevel, &Manager::ReloadScene);
}

void Manager::ReloadScene() {
    ui::beginScreenChange(object());
    GameManager::Instance->ShowInterStatialAds({.raw = "retry", .placement = analyticsName});
    // The task holds copies and a Ref instead of this, since it runs later and the manager may be
    // gone by then. The screen change is ended even without a fader, or the screen would stay
    // held.
    ThreadDispatcher::Enqueue(
        [fader = VudadAzarorFadeSceneLoader::instance, scene = currentSceneIndex, self = Ref<Object>(object())] {
            if (fader) fader->LoadScene(scene);
            ui::endScreenChange(self);
        });
}

void Manager::InitHandSkin() {
    *currentSkinIndex = storedSkin();
    dressHand(*currentSkinIndex);
}

void Manager::SetCurrentHandGot(int index) {
    // Only the open sprites are checked, while dressHand reads three lists with at(), which throws
    // past the end. The lists must therefore have equal lengths.
    if (index < 0 || index >= std::ssize(handSkinSprites_Open)) return;
    dressHand(index);
    settings::setInt(keys::skin, index);
}

void Manager::dressHand(int index) {
    events->OnHandSkinInitialize(handSkinSprites_Open.at(index), handSkinSprites_Close.at(index),
                                 handSkinShineParticleColor.at(index));
}

void Manager::ShowClaimPanel() {
    play("ClaimPanelShow");
    kit::show(newHandMeterPanel, false);
    kit::show(claimPanel);
}

void Manager::ClaimButton() {
    play("RewardClaimed");
    LoadNextLevelAfterReward();
}

int loadedLevelNumber() {
    const auto& manager = Manager::instance;
    return manager && manager->levelScript ? manager->levelScript->number() : -1;
}

} // namespace fb::vudad_azaror
