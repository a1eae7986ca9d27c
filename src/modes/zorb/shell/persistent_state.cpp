/*
 * Resets the shared flags at each scene start and carries a few of them over to the next load. The
 * values that must survive a load live in ZorbGameManager or in statics, and std::exchange makes
 * several of them count only once.
 */
#include "modes/zorb/shell/persistent_state.hpp"

#include "engine/core/scene.hpp"
#include "modes/zorb/shell/sounds_manager.hpp"
#include "shell/flow/game_hooks.hpp"

namespace fb::zorb {

void ZorbPersistentState::awake() {
    registerFirst(instance, *this);
    gameHooks->goingHome.subscribe(*this, [] { ZorbGameManager->isCarryingOn = false; });
}

void ZorbPersistentState::start() {
    ModeState& mode = *ZorbGameManager;
    mode.rate_us_to_be_shown = mode.is_color_code_get = mode.is_scene_switch = false;
    *extend_ads_time_on_going_user_playing = false;
    // isCarryingOn protects on_going_user and isLevelRestarted for a single load: it is cleared as
    // it is read, so the next start resets both unless it is set again.
    if (!std::exchange(mode.isCarryingOn, false)) mode.on_going_user = *isLevelRestarted = false;
    isAnyButtonDown = false;
}

void ZorbPersistentState::homeBtnFun() {
    playClick();
    ZorbSoundsManager::instance->changeBg_Music(ZorbSoundsManager::instance->BG_Sound_Clip);
    scenes::load(selectionScene);
}

void ZorbPersistentState::settingsBtnFun() {
    playClick();
}

void ZorbPersistentState::enableLevelsSequenceOBJ() {
    Object& order = levelsSequenceScript_OBJ->object();
    // The inactive object marks the first call, so the check must come before setActive.
    if (!order.activeSelf()) ZorbSoundsManager::instance->applyBgSoundTest();
    order.setActive(true);
}

void ZORB_SelectionScene::start() {
    // The game played last moves to the back because the other tile goes to index 0. If both flags
    // are set, the second line wins and ZORB leads.
    if (std::exchange(ZorbGameManager->Zorb_PlayFirst, false)) stickman_game->setSiblingIndex(0);
    if (std::exchange(ZorbGameManager->stickman_PlayFirst, false)) zorb_game->setSiblingIndex(0);
    ZorbPersistentState::instance->enableLevelsSequenceOBJ();
}

void ZORB_SelectionScene::PlayZORBGame() {
    ZorbGameManager->Zorb_PlayFirst = true;
    scenes::load(isBadgeVariant() ? badgeScene : classicScene);
}

void ZORB_SelectionScene::playVudadAzarorGame() {
    ZorbGameManager->stickman_PlayFirst = true;
    scenes::load("VozazErediz");
}

void ZORB_SelectionScene::disbaleTissue() {
    animation_tissue_1->setActive(false);
    animation_tissue_2->setActive(true);
}

} // namespace fb::zorb
