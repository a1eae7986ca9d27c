/*
 * Runs the main menu, the grid of levels and the back key, and changes scenes through the shared
 * fade loader. The scripts pass their choices on through saved settings and through the level
 * manager's static values, which are written before a scene is loaded. Showing the grid announces
 * a pause and hiding it announces the end of that pause.
 */
#include "games/physics_puzzles/vudad_azaror/menus.hpp"

#include "engine/audio/audio.hpp"
#include "engine/core/lifecycle.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/input.hpp"
#include "engine/settings/settings.hpp"
#include "engine/tween/tween.hpp"
#include "games/physics_puzzles/vudad_azaror/audio.hpp"
#include "games/physics_puzzles/vudad_azaror/coins.hpp"
#include "games/physics_puzzles/vudad_azaror/common.hpp"
#include "games/physics_puzzles/vudad_azaror/level_manager.hpp"
#include "games/physics_puzzles/vudad_azaror/shop.hpp"
#include "kit/showing.hpp"
#include "monetization/app/services.hpp"
#include "platform/device.hpp"
#include "platform/game_analytics.hpp"
#include "shell/flow/game_manager.hpp"

namespace fb::vudad_azaror {

void VudadAzarorFadeSceneLoader::onFadeOut() {
    events->OnSceneLoaded();
}

void MainMenu_Script::start() {
    showBannerIfAllowed();
    report("MainMenu", "_Start", "MainMenu_Start");
    // Clearing first leaves this menu as the sole listener, however often the scene is started. It
    // also drops whatever others have subscribed.
    events->OnCoinsNotAvailable.clear();
    events->OnCoinsNotAvailable.subscribe(*this, [this] { kit::show(noCoinsPanel); });
    if (!isSwitchedOn(keys::musicOff)) play("MainBgSound");
    // The buttons start tucked in whatever was saved last time, so the first tap brings them out.
    settings::setInt(keys::settingsOut, 0);
    // Sound is on until the player decides otherwise, and storing the 1 gives ToggleSound a
    // definite value to reverse.
    if (!settings::has(keys::sound)) settings::setInt(keys::sound, 1);
    applySound(settings::getInt(keys::sound) != 0);
}

// Only the master volume changes: music goes on playing unheard and is back at once when the sound
// returns.
void MainMenu_Script::applySound(bool on) {
    SoundImg->setSprite(on ? Sound_On_Sprite : Sound_Off_Sprite);
    audio::setMasterVolume(on ? 1 : 0);
}

void MainMenu_Script::ToggleSound() {
    const bool on = settings::getInt(keys::sound) == 0;
    settings::setInt(keys::sound, on);
    applySound(on);
}

void MainMenu_Script::Show_Settings_Buttons() {
    // The exchange tests and sets the flag in one step, so further taps are ignored until
    // ClickReady clears it a third of a second later.
    if (std::exchange(canClick, true)) return;
    after(0.333333f, &MainMenu_Script::ClickReady);
    const bool comeOut = settings::getInt(keys::settingsOut) == 0;
    settings::setInt(keys::settingsOut, comeOut);
    for (const Ref<Animator>& animator : List_Setting_AnimationItems) {
        // Going back plays on from where the buttons stand.
        if (comeOut) {
            animator->setEnabled(true);
            animator->reset();
        }
        animator->play(comeOut ? "Setting_Item_Animation" : "Setting_Item_Animation_Back");
    }
    // Buttons that are tucked in must not react to taps.
    for (const Ref<Button>& button : List_Setting_Button) button->setEnabled(comeOut);
}

void MainMenu_Script::PlayButton() {
    report("MainMenu", "PlayButton", "PlayButton");
    play("ButtonTap");
    fadeTo(gameplayScene);
}

void MainMenu_Script::SelectSkin(int currentIndex) {
    *VudadAzarorLevelManager::currentSkinIndex = currentIndex;
    settings::setInt(keys::skin, currentIndex);
    fadeTo(gameplayScene);
}

void MainMenu_Script::RateUs_Link() {
    platform::device().openAddress("market://details?id=" + applicationId);
}

void MainMenu_Script::PrivacyPolicy_Link() {
    platform::device().openAddress(privacyLink);
}

void LevelSelectionScript::start() {
    showBannerIfAllowed();
}

void LevelSelectionScript::onEnable() {
    playOneShot("PopUpShow");
    MonetizationServices::Ads::ShowBanner();
    switchToShopMusic(isMainMenu);
    // Paired with the call in onDisable, which therefore has to run on every way out of the grid.
    events->OnGamePaused(true);
    popInButtons();
    // The tour of the list is given once; the sounds, the banner and the pause above come every
    // time.
    if (settings::getInt(keys::levelListShown) != 0) return;
    scrollView->setNormalizedPosition({0, 0});
    tween::sequence(*this)
        .interval(0.1f)
        .append(scrollList(scrollView, 0, 0, 3))
        .append(scrollList(scrollView, 0, 1, 0.5f));
    // Stored as soon as the tour begins, so one that is cut short is not repeated.
    settings::setInt(keys::levelListShown, 1);
}

void LevelSelectionScript::popInButtons() {
    constexpr int fullGrid = 55;
    // A grid with fewer than 55 buttons appears without the animation.
    if (Level_Content->childCount() < fullGrid) return;
    float delay = 0;
    for (Object* button : Level_Content->children()) {
        tween::scale(button, Vec3{0.9f, 0.9f, 1}, 0.3f).from(0.f).delay(delay);
        // Each button starts 0.03 seconds after the one before: the 55th begins at 1.62 and is
        // done at 1.92.
        delay += 0.03f;
    }
}

void LevelSelectionScript::onDisable() {
    playOneShot("PopUpHide");
    showBannerIfAllowed();
    events->OnGamePaused(false);
}

void LevelSelectionScript::SelectLevel(int currentIndex) {
    play("SelectLevel");
    *VudadAzarorLevelManager::currentLevel = currentIndex;
    LoadGamePlay();
    GameManager::Instance->ShowInterStatialAds({.raw = "nextLevel", .placement = analyticsName});
}

// In the main menu the grid is merely hidden, which triggers onDisable. Elsewhere the gameplay
// scene is loaded again with the current level unchanged.
void LevelSelectionScript::BackButton_Level_Scroller() {
    if (isMainMenu) {
        if (!isSwitchedOn(keys::musicOff)) {
            pause("ShopBgSound");
            play("MainBgSound");
        }
        object().setActive(false);
    } else {
        LoadGamePlay();
    }
    GameManager::Instance->ShowInterStatialAds({.raw = "Ingame", .placement = analyticsName});
}

void LevelSelectionScript::MakeFalse_Level_Scroller() {
    kit::show(Scroller_Level, false);
}

void ExitGameScript::update() {
    // The key does nothing during the coin animation or when no panel is set.
    if (!input::back() || *VudadAzarorCoinsManager::isCoinAnimationON || !escapePanel) return;
    const bool opens = !escapePanel->activeSelf();
    playOneShot(opens ? "PopUpShow" : "PopUpHide");
    playOneShot("ButtonTap");
    kit::show(escapePanel, opens);
}

void ExitGameScript::CloseGame() {
    // Leaving from the main menu quits without an ad; leaving from a level leads to the main menu.
    if (gameScenes == GameScenes::MainMenu) return lifecycle::requestQuit();
    GameManager::Instance->ShowInterStatialAds({.raw = "Ingame", .placement = "Ingame"});
    fadeTo(mainMenuScene);
}

void ExitGameScript::reportClick(const std::string& button) {
    // A shop click in level 7 is reported as "shopbtnclick_gameplay_at_7", and one in the main
    // menu as "shopbtnclick_menu".
    const std::string inGame = "_gameplay_at_" + std::to_string(*VudadAzarorLevelManager::currentLevel);
    platform::gameAnalytics().designEvent(button + (gameScenes == GameScenes::MainMenu ? "_menu" : inGame));
}

} // namespace fb::vudad_azaror
