/*
 * Carries the player from one level to the next: start picks a level, and loadLevel places it,
 * simulates one stroke and announces it. A win arrives through levelComplete_lineController, which
 * stores the progress, and showNextBtn later offers the buttons. Next and replay both lock the
 * buttons and end in reload, so a fresh start takes up the following level. What the next start
 * needs is kept in ZorbGameManager, ZorbPersistentState and the settings.
 */
#include "modes/zorb/gameplay/line_controller.hpp"

#include "engine/core/random.hpp"
#include "engine/settings/settings.hpp"
#include "engine/tween/tween.hpp"
#include "modes/zorb/gameplay/level_controller.hpp"
#include "modes/zorb/shell/persistent_state.hpp"
#include "modes/zorb/shell/sounds_manager.hpp"
#include "monetization/app/adjust_tracking_manager.hpp"
#include "monetization/app/services.hpp"
#include "shell/flow/game_manager.hpp"
#include "shell/packs/play_assets_delivery_manager.hpp"

namespace fb::zorb {
namespace {

constexpr int levelsWithoutHint = 2;
constexpr float packPatience = 0.1f;
constexpr float bannerDelay = 2;
constexpr float hardLevelDelay = 0.2f;
/// Where a player goes on whose position lies past the end of a shortened order.
constexpr int firstRestartPosition = 10;
constexpr int lastRestartPosition = 69;

LevelsSequenceScript& order() {
    return *LevelsSequenceScript::instance;
}

Template builtInLevel(int number) {
    return templates::require(levelResources + std::to_string(number));
}

int drawFromPool() {
    auto& pool = ZorbPersistentState::instance->Random_Levels_String;
    // Element 0 is the tag, so a pool of size one has run out of levels and is filled again from
    // the order. The draw starts at 1 to skip the tag.
    if (pool.size() == 1) pool = order().LevelsSequence_string;
    return dice().range(1, static_cast<int>(pool.size()));
}

} // namespace

void LineController::awake() {
    registerFirst(instance, *this);
}

void LineController::start() {
    levelTriesCount = 0;
    // Must come before chooseLevel, because order() dereferences an instance that is registered
    // only when LevelsSequenceScript wakes.
    ZorbPersistentState::instance->enableLevelsSequenceOBJ();
    chooseLevel();
    topLevelNum->setText(fmt::format("Level {}", levelsWon() + 1));
    cam_obj = Camera::main();
    run(loadLevel());
    // Counts the tag too: with 70 levels this is 71, and the last position is 69.
    totalLevels = static_cast<int>(order().LevelsSequence_string.size());
    hintBtn->require<Button>().setEnabled(true);
    PlayAssetsDeliveryManager::Instance->PreloadPack(levelPack);
}

// Until all levels are played, the stored position decides. After that, a true on_going_user keeps
// the currentLevel set before the reload; a false one is made true and a draw is made.
void LineController::chooseLevel() {
    if (!allLevelsPlayed()) {
        ZorbGameManager->currentLevel = order().GetLevelAtIndex(storedPosition());
    } else if (!std::exchange(ZorbGameManager->on_going_user, true)) {
        ZorbGameManager->currentLevel = drawFromPool();
    }
}

Routine LineController::loadLevel() {
    hintBtn->setActive(levelsWon() >= levelsWithoutHint || allLevelsPlayed());
    const int wanted = ZorbGameManager->currentLevel;
    Template recipe;
    if (order().isBuiltIn(wanted)) {
        recipe = builtInLevel(wanted);
    } else {
        co_await PlayAssetsDeliveryManager::Instance->EnsureLoaded(levelPack, packPatience);
        const AssetBundle* bundle = PlayAssetsDeliveryManager::Instance->GetBundle(levelPack);
        if (bundle) recipe = bundle->load(std::to_string(wanted));
        // Reached without a bundle, or with one that lacks the level. currentLevel keeps the
        // wanted number, so the hard and replay lists still go by that one.
        if (!recipe) recipe = builtInLevel(order().RandomLevelLoadOnLocak());
    }
    place(recipe);

    // Cleared before the simulated stroke, since a flag left set would make isLevelCompleted
    // return before judging it.
    isLineOutOfBoundry = false;
    ZorbPersistentState::instance->isAnyButtonDown = false;
    on_mouse_down_dummy();
    on_mouseUp_dummy(1);
    announceLevel();
}

void LineController::place(const Template& recipe) {
    Object& root = instantiate(recipe, levelParent);
    CanLevlLoad = true;
    const auto& level = root.require<LevelController>();
    // The parent is settled before setPlace, so that the level fills its final one.
    // ASPECT_HEIGHT_1 wins if both flags are set.
    if (level.ASPECT_HEIGHT_1) {
        root.setParent(*levelParent_Aspect_Height_1, Keep::LocalPose);
    } else if (level.ASPECT_WIDTH_0) {
        root.setParent(*levelParent_Aspect_Width_0, Keep::LocalPose);
    }
    root.setScale(1).setActive(true).rect().setPlace(fillParent());
}

void LineController::announceLevel() {
    const int number = levelsWon() + 1;
    AdjustTrackingManager->Level = number;
    if (order().Debug_Mode) hintBtn->setActive(true);
    if (!*ZorbPersistentState::isLevelRestarted) {
        AdjustTrackingManager->LevelStartEvent();
        reportLevel(number, LevelController::instance->level_name);
        reportLevel(number, "Start");
    }
    after(bannerDelay, &LineController::showBanner);
    after(hardLevelDelay, &LineController::check_rate_us);
}

void LineController::showBanner() {
    MonetizationServices::Ads::ShowBanner();
}

void LineController::check_rate_us() {
    hard_level_panel->setActive(order().isHard(ZorbGameManager->currentLevel));
}

void LineController::levelComplete_lineController() {
    // A replayed win is not reported. The count is read here, before fun_beforeNextBtnClicked
    // stores the higher one.
    if (!std::exchange(*ZorbPersistentState::isLevelRestarted, false)) {
        reportLevel(levelsWon() + 1, "Complete");
        AdjustTrackingManager->Level = levelsWon() + 1;
        AdjustTrackingManager->LevelFinishedSuccessEventResonwin(levelTriesCount);
    }
    fun_beforeNextBtnClicked();
    cancelCalls(unlockCall);
    if (trail_dragged_object) trail_dragged_object->setEnabled(false);
    saved();
}

void LineController::fun_beforeNextBtnClicked() {
    int& current = ZorbGameManager->currentLevel;
    // Must come first, while current is still a level number; further down it can become a
    // position.
    replay_Btn->setActive(!order().hidesReplay(current));
    top_level_num_comp = levelsWon() + 1;
    if (!allLevelsPlayed()) {
        current = storedPosition() + 1;
        // With totalLevels at 71, winning position 69 gives 70, which is kept and marks all levels
        // as played below. Only 71 or more is replaced by a position from 10 to 69.
        if (current > totalLevels - 1) current = dice().range(firstRestartPosition, lastRestartPosition + 1);
    }
    settings::setInt(keys::top, top_level_num_comp);
    settings::setInt(keys::position, current);
    if (current == totalLevels - 1) settings::setInt(keys::allPlayed, 1);
}

void LineController::showNextBtn() {
    *ZorbPersistentState::isLevelRestarted = false;
    if (LevelController::instance->reset_bg_volume_on_next_btn) ZorbSoundsManager::instance->fadeOutTheBgMusic();
    horizontal_layout->object().setActive(true);
    nextBtn->setActive(true);
    // The pulse has no end of its own, so a second call must not start another on top.
    if (!arrowPulse_.active()) arrowPulse_ = tween::scale(nextBtn_arrow, 1.05f, 0.5f).loops(tween::forever, Loop::Yoyo);
    if (allLevelsPlayed()) replay_Btn->setActive(true);
}

void LineController::nextBtnFun() {
    if (allLevelsPlayed()) {
        // Makes chooseLevel keep the level picked here after the reload.
        ZorbGameManager->on_going_user = true;
        ZorbGameManager->currentLevel = order().GetLevelAtIndex(drawFromPool());
        auto& pool = ZorbPersistentState::instance->Random_Levels_String;
        const auto drawn = std::ranges::find(pool, std::to_string(ZorbGameManager->currentLevel));
        if (drawn != pool.end()) pool.erase(drawn);
    }
    lockButtons(false);
    ZorbSoundsManager& sounds = *ZorbSoundsManager::instance;
    if (LevelController::instance->change_game_bg_with_level_bg) sounds.changeBg_Music(sounds.BG_Sound_Clip);
    reload("Next_Btn_Clicked", "nextLevel");
}

void LineController::replayBtnFun() {
    // Takes back the win just stored: a count of 5 returns to 4, and the position steps back
    // likewise. Once all levels are played, only the count does.
    top_level_num_comp = levelsWon() - 1;
    ZorbGameManager->currentLevel = storedPosition();
    if (!allLevelsPlayed()) settings::setInt(keys::position, --ZorbGameManager->currentLevel);
    settings::setInt(keys::top, top_level_num_comp);
    lockButtons(true);
    reload("Replay_Btn_Clicked", "retry");
}

void LineController::lockButtons(bool isReplay) {
    // Both are locked together so that a second press cannot start another reload;
    // Auto_Next_Btn_Fun checks the same state.
    nextBtns->setInteractable(false);
    replay_Btns->setInteractable(false);
    *ZorbPersistentState::isLevelRestarted = isReplay;
    ZorbSoundsManager::instance->fadeOutTheBgMusic();
}

// Whatever the next start reads must be set before the advertisement call, which is told to reload
// afterwards.
void LineController::reload(const char* step, const char* rawPlacement) {
    reportLevel(top_level_num_comp, step);
    playClick();
    *ZorbPersistentState::inter_bool = false;
    ZorbGameManager->isCarryingOn = true;
    GameManager::Instance->ShowInterStatialAds(
        {.mode = AdBreak::LoadingScreen, .then = AfterAd::Reload, .raw = rawPlacement, .placement = "ZORB"});
}

void LineController::settingsBtnFun() {
    ZorbPersistentState::instance->settingsBtnFun();
}

Routine LineController::fadeThrough() {
    transitionScreen->object().setActive(true);
    co_await tween::fade(transitionScreen, 1, 1);
    // The swap happens at full cover, one second in, and the second fade uncovers the result.
    LevelController::instance->showObj_after_fade_fun();
    co_await tween::fade(transitionScreen, 0, 1);
    transitionScreen->object().setActive(false);
}

} // namespace fb::zorb
