/*
 * Builds a row of level buttons along each path and shows every button in one of three states,
 * chosen by comparing its level with `unlocked_`. `Init` takes that number from the save, and
 * later `followGame` takes it from the running game. After a level, `UnlockNextLevel` first shows
 * the new level as locked, and `UpdateScrollerPosition` then scrolls to it and opens it after a
 * delay. Levels count from 1, but `buttons_` and the indexes given to `selectLevel` count from 0.
 */
#include "games/line_puzzles/vir_evuv/level_map.hpp"

#include "engine/settings/settings.hpp"
#include "engine/ui/ui.hpp"
#include "games/line_puzzles/vir_evuv/game_manager.hpp"
#include "games/line_puzzles/vir_evuv/ui_manager.hpp"
#include "shell/util/helpers.hpp"
#include "tuning/app_constants.hpp"

namespace fb::vir_evuv {

void LevelSelectionManager::onEnable() {
    Delegates->OnGameRestartEvent.subscribe(*this, &LevelSelectionManager::UnlockNextLevel);
}

void LevelSelectionManager::start() {
    if (settings::getInt(tutorialDoneKey) != 0) Init();
}

void LevelSelectionManager::onDisable() {
    Delegates->unsubscribe(*this);
}

void LevelSelectionManager::Init() {
    if (!AppConstants->ShowLevelMap) {
        mapButton->setActive(false);
        object().setActive(false);
        return;
    }
    unlocked_ = std::min(savedLevel(), totalLevels);
    // `Init` may run more than once, but the buttons are made on the first run that gets here.
    // Later runs just refresh their states.
    if (!std::exchange(isBuilt_, true)) buildButtons();
    showStates(Current);
    after(0.5f, [button = mapButton] { makeEntrance(*button, *isShownBtn); });
}

void LevelSelectionManager::buildButtons() {
    const auto pathCount = static_cast<int>(paths.size());
    if (pathCount == 0) return;
    // Rounds up so that no level is left over: 100 levels on 7 paths give 15 each, and the last
    // path holds the remaining 10.
    const int perPath = (totalLevels + pathCount - 1) / pathCount;
    for (int path = 0; path < pathCount; ++path) {
        if (!paths[path]) {
            log::warning("Path {} is null. Skipping.", path + 1);
            // A null path still uses up its block of numbers, so the levels on the other paths
            // don't shift. Its entries in `buttons_` stay empty, which is why `showStates` tests
            // each one.
            continue;
        }
        for (int slot = 0; slot < perPath && path * perPath + slot < totalLevels; ++slot) {
            // Centres each button in an equal share of the width, measured from the middle. With
            // 15 slots, the first is at about -0.467 and the last at 0.467.
            const float across = (static_cast<float>(slot) + 0.5f) / static_cast<float>(perPath) - 0.5f;
            addLevelButton(*paths[path], path * perPath + slot, across);
        }
    }
}

void LevelSelectionManager::addLevelButton(Object& path, int index, float across) {
    Object& button = instantiate(templates::require(buttonTemplate), path).setName(fmt::format("Level {}", index + 1));
    button.rect().setAnchoredPosition({across * path.rect().size().x, 0});
    for (const char* state : stateNames) button.child(state).child(numberName).require<Text>().setNumber(index + 1);
    button.require<Button>().onClick(*this, &LevelSelectionManager::selectLevel, index);
    buttons_[index] = button;
}

void LevelSelectionManager::showStates(State ofCurrentLevel) {
    for (int level = 1; level <= totalLevels; ++level) {
        const Ref<Object>& button = buttons_[level - 1];
        if (!button) continue;
        const State shown = level == unlocked_ ? ofCurrentLevel : level < unlocked_ ? Completed : Locked;
        for (const State state : {Completed, Current, Locked})
            button->child(stateNames[state]).setActive(state == shown);
    }
}

void LevelSelectionManager::selectLevel(int index) {
    // With `unlocked_` at 5, index 4 is level 5 and passes, while index 5 is level 6 and is
    // refused.
    if (index >= unlocked_) {
        MobileToast::Show("Complete the previous level to unlock this one.", true);
    } else if (index == *VirevuvGameManager::currentLevelIndex) {
        MobileToast::Show("Level already completed!", true);
    } else {
        VirevuvGameManager::Instance->LoadLevel(index + 1);
        UiManager::instance->CloseLevelSelection();
    }
}

void LevelSelectionManager::followGame() {
    unlocked_ = std::min(*VirevuvGameManager::currentLevelIndex, totalLevels);
    // Reaching the last level isn't written here, so the saved number stays below `totalLevels`.
    if (unlocked_ < totalLevels) settings::setInt(savedLevelKey, unlocked_);
}

void LevelSelectionManager::UpdateScrollerPosition() {
    if (unlocked_ < totalLevels) followGame();
    // `unlocked_` must be at least 1 here, as it is used as an index after subtracting one.
    if (const Ref<Object>& current = buttons_[unlocked_ - 1]) scroller->centreOn(current);
    after(0.5f, callback(*this, &LevelSelectionManager::showStates, Current));
}

void LevelSelectionManager::UnlockNextLevel() {
    followGame();
    // The last level has nothing after it to open, so it is shown as current at once.
    showStates(unlocked_ < totalLevels ? Locked : Current);
}

} // namespace fb::vir_evuv
