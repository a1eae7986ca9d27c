/*
 * Handles the buttons around the picture, applies the default theme and pays out rewards.
 * requestReward writes a tag into ZorbGameManager->rew_string and shows the advertisement, then
 * rewardedVideo_CallbackFun reads the tag to choose what to unlock. Opening the shop can swap the
 * music and closing it swaps it back, with is_bg_change and current_game_bg carrying the state
 * between the two.
 */
#include "modes/zorb/shell/ui_controller.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/scene.hpp"
#include "engine/settings/settings.hpp"
#include "modes/zorb/gameplay/level_controller.hpp"
#include "modes/zorb/gameplay/shop_button.hpp"
#include "modes/zorb/progress/player_and_badges.hpp"
#include "modes/zorb/shell/persistent_state.hpp"
#include "modes/zorb/shell/sounds_manager.hpp"
#include "monetization/app/adjust_tracking_manager.hpp"
#include "monetization/app/services.hpp"

namespace fb::zorb {
namespace {

constexpr char themeKey[] = "Game_Theme";
constexpr float shakeInterval = 5;

void grant(ProfileAvatarDataScript& item) {
    item.unlock_Avatar_fun();
    item.avatarAndPencilCallBackFromReward(item);
}

} // namespace

void UI_Controller::awake() {
    clock::setTimeScale(1);
    registerFirst(instance, *this);
}

void UI_Controller::start() {
    clock::setTimeScale(1);
    // A tag left by an earlier request must not choose a reward in this scene.
    ZorbGameManager->rew_string.clear();
    applyTheme();
    // The exchange returns the old flag, so the setting is written only when the flag was still
    // false.
    if (!std::exchange(*ZorbPersistentState::extend_ads_time_on_going_user_playing, true)) {
        settings::setInt("is_on_going_user", 1);
    }
    every(shakeInterval, shakeInterval, callback(*this, &UI_Controller::shakeTheHintBtn));
}

void UI_Controller::applyTheme() {
    // The first pass stores theme 0, so the default look below applies. Later passes keep the
    // stored theme, and any value but 0 leaves the images untouched.
    if (!std::exchange(ZorbGameManager->is_color_code_get, true)) settings::setInt(themeKey, 0);
    if (settings::getInt(themeKey) != 0) return;
    camera_color->background = default_color;
    btnBg_hints->setSprite(default_btnBg);
    btnBg_next->setSprite(default_btnBg);
    restartBtn->setSprite(default_restartBtn);
}

void UI_Controller::homeBtnFun() {
    ZorbPersistentState::instance->homeBtnFun();
}

void UI_Controller::showTheHint() {
    const auto level = LevelController::instance;
    // A tap does nothing before the level exists or while its hint image is showing, so no
    // advertisement is spent on it.
    if (!level || (level->hint_img && level->hint_img->activeSelf())) return;
    playClick();
    updateHintsTextAfterUsed();
}

void UI_Controller::updateHintsTextAfterUsed() {
    AdjustTrackingManager->notePlacement("Hint");
    // The placement names the level after the last one won: with 4 won it is Hint_For_Level_5.
    requestReward(rewards::hint, fmt::format("Hint_For_Level_{}", levelsWon() + 1));
}

void UI_Controller::requestReward(const char* tag, const std::string& placement) {
    // The tag goes in first because the callback takes no argument and learns only from the tag
    // what to pay out.
    ZorbGameManager->rew_string = tag;
    MonetizationServices::Ads::ShowRewarded(callback(*this, &UI_Controller::rewardedVideo_CallbackFun), placement);
}

void UI_Controller::rewardedVideo_CallbackFun() {
    std::string& tag = ZorbGameManager->rew_string;
    if (tag == rewards::shop) {
        if (const auto pack = ZorbGameManager->selectedShopBtn) pack->call_back_shop_button();
    } else {
        if (tag == rewards::avatar) grant(*PlayerAndBadgesController::instance->rewarded_avatar_obj);
        if (tag == rewards::pencil) grant(*PlayerAndBadgesController::instance->rewarded_pencil_obj);
        if (tag == rewards::hint) LevelController::instance->show_hint_btn_fun();
        tag.clear();
    }
    ++AdjustTrackingManager->RewardCount;
}

// The shop can be reached in the moment before a level from the pack is there.
void UI_Controller::shopBtnFun() {
    const auto level = LevelController::instance;
    if (level) level->setTutorialShown(false);
    playClick();
    ZorbSoundsManager& sounds = *ZorbSoundsManager::instance;
    // If the shop's clip is already set, nothing is put aside and the flag is not raised, so
    // closing the shop has no music to restore.
    if (sounds.BG_Sound->clip() != sounds.BG_Sound_Clip) {
        current_game_bg = sounds.BG_Sound->clip();
        is_bg_change = true;
        sounds.changeBg_Music(sounds.BG_Sound_Clip);
    }
    report("Shop", "Opened");
    if (level) level->enableTheHints();
}

void UI_Controller::backBtn_shopFun() {
    const auto level = LevelController::instance;
    if (level && !level->LevelCompleted_Bool) level->setTutorialShown(true);
    playClick();
    if (std::exchange(is_bg_change, false)) ZorbSoundsManager::instance->changeBg_Music(current_game_bg);
    report("Shop", "Closed");
    if (level) level->enableTheHints();
}

void UI_Controller::isAnyButtonDown_press_fun() {
    ZorbPersistentState::instance->isAnyButtonDown = true;
}

void UI_Controller::isAnyButtonDown_release_fun() {
    ZorbPersistentState::instance->isAnyButtonDown = false;
}

void UI_Controller::interstitialCallback() {
    // Only a call that finds the flag false reloads the scene; a repeated callback finds it true
    // and does nothing.
    if (!std::exchange(*ZorbPersistentState::inter_bool, true)) ad_fail_to_show();
}

void UI_Controller::ad_fail_to_show() {
    clock::setTimeScale(1);
    scenes::reload();
}

} // namespace fb::zorb
