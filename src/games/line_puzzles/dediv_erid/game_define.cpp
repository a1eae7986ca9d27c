/*
 * Leads from stored progress to a played level. LoadDifficultyCo settles the pack, the pack's
 * theme state is read from the settings, and StartLevel picks the level, decides on the theme and
 * hands over to VirEvuvGameplayControl::StartNewGame. Level, theme and hints are stored per pack
 * under keys from packKey, which follows currentDifficulty, so the pack has to be chosen before
 * they are read or saved. Skip, next and replay end by loading the scene again. Apart from this, a
 * timer makes the hint button pulse.
 */
#include "games/line_puzzles/dediv_erid/game_define.hpp"

#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/settings/settings.hpp"
#include "engine/ui/text.hpp"
#include "games/line_puzzles/dediv_erid/gameplay_control.hpp"
#include "monetization/monetization.hpp"
#include "shell/flow/game_manager.hpp"

#include <array>

namespace fb::dediv_erid {
namespace {

struct Pack {
    const char* key;
    const char* folder;
    const char* modeName;
};
// In the order of PackType, whose value is the index here. The key names the setting for the
// pack's level and, with a suffix, its other settings, such as Medium_Hints; a changed key would
// lose stored progress.
constexpr std::array<Pack, 3> packs{
    {{"Beginner", "beginner", "Easy"}, {"Medium", "medium", "Medium"}, {"Hard", "Hard", "Hard"}}};

constexpr const char* difficultyKey = "GameDifficulty";
constexpr const char* debugSeededKey = "testingPrefs";
constexpr const char* loginKey = "LastLoginTime";
constexpr const char* themeIndexSuffix = "_ThemeIndex";
constexpr const char* themeCounterSuffix = "_ThemeCounter";
constexpr const char* hintsSuffix = "_Hints";
constexpr const char* pulseParameter = "ClipHInt";

constexpr int lastLevel = 210;
constexpr int highestCount = 999'999'999;
constexpr int bannerEvery = 5;
// Values of the remote "Theme", of which 1 to 3 name a pack.
constexpr int mediumTheme = 2;
constexpr int playersChoiceTheme = 4;

const Pack& detailsOf(PackType pack) {
    return packs[static_cast<std::size_t>(pack)];
}

bool isPlaying() {
    return GameManager::Instance->GameStatus == GameState::Play;
}

} // namespace

int storedOverallLevel() {
    // The upper bound leaves room for the + 1 in SaveCurrentLevel, which could otherwise overflow.
    return std::clamp(settings::getInt(overallLevelKey, 1), 1, highestCount);
}

bool soundIsOn() {
    return GameManager::Instance->Sound == 0;
}

Routine GameDefine::LoadDifficultyCo() {
    co_await seconds(0.01f);
    const int theme = AppConstants->Theme;
    if (GameManager::Instance->IsDifficultySelected) {
        // Comes before LoadDifficulty, whose restored theme state it would wipe out.
        rebuildThemeStates();
        LoadDifficulty();
        showOverallLevel();
        StartLevel();
    } else if (theme == playersChoiceTheme) {
        SetDifficulty(currentDifficulty);
    } else if (theme >= 1 && theme <= std::ssize(packs)) {
        // Themes 1 to 3 become packs 0 to 2; a value outside 1 to 4 starts nothing here.
        SetDifficulty(static_cast<PackType>(theme - 1));
    }
}

void GameDefine::choose(PackType pack) {
    currentDifficulty = pack;
    settings::setInt(difficultyKey, static_cast<int>(pack));
    // Hard sets no threshold and leaves the last one in place; its themes are off.
    int& threshold = GameManager::Instance->changeThemeThreshold;
    if (pack == PackType::Beginner) threshold = AppConstants->changeThemeThresholdEasy;
    if (pack == PackType::Medium) threshold = AppConstants->changeThemeThresholdMedium;
}

void GameDefine::SetDifficulty(PackType pack) {
    choose(pack);
    settings::save();
    GameManager::Instance->IsDifficultySelected = true;
    rebuildThemeStates();
    restoreThemeState();
    StartLevel();
}

void GameDefine::Setdifficulty(int index) {
    if (index < 0 || index >= std::ssize(packs)) return;
    choose(static_cast<PackType>(index));
    GameManager::Instance->ModeName = packs[index].modeName;
}

void GameDefine::LoadDifficulty() {
    if (!settings::has(difficultyKey)) {
        settings::setInt(difficultyKey, 0);
        settings::save();
    }
    // A stored number outside the packs moves to the nearest one, so 7 becomes Hard.
    currentDifficulty = static_cast<PackType>(std::clamp<int>(settings::getInt(difficultyKey), 0, packs.size() - 1));
    restoreThemeState();
}

void GameDefine::StartLevel() {
    GameManager& shared = *GameManager::Instance;
    shared.GameStatus = GameState::Play;
    level = GetCurrentLevel();
    if (DebugMode) level = DebugLevel;
    // Jumps to DebugLevel once; the stored mark keeps later starts from doing it again.
    if (DebugModeWihPrefes && settings::getInt(debugSeededKey) == 0) {
        level = DebugLevel;
        SaveCurrentLevel(level);
        settings::setInt(debugSeededKey, 1);
    }
    startParticles->setActive(true);
    if (soundIsOn()) startAudio->play();
    shared.DedivEridPuzzleLvl = level;

    const bool hard = currentDifficulty == PackType::Hard;
    if (hard) IsUndoOption = AppConstants->IsUndoOption;
    // The level has to exceed the threshold: with 10, level 11 is the first in theme colours. It
    // is settled before StartNewGame, because chooseColors reads it.
    IsCurrentThemeOnTexture = !hard && shared.changeThemeThreshold < level;
    shared.CanThemeParticle = false;
    if (IsCurrentThemeOnTexture) ApplyTheme(themeStates[currentDifficulty].currentThemeIndex);
    VirEvuvGameplayControl::instance->StartNewGame(detailsOf(currentDifficulty).folder);
    hintButton->object().setActive(true);

    report("Start");
    // StartNewGame has just reread Lvl through LoadLevel, so tracking and banner use the stored
    // counter. The banner comes at 5, 10, 15 and so on.
    AdjustTrackingManager->Level = shared.Lvl;
    AdjustTrackingManager->LevelStartEvent();
    if (shared.Lvl % bannerEvery == 0) MonetizationServices::Ads::ShowBanner();
}

void GameDefine::report(const char* step) const {
    const GameManager& shared = *GameManager::Instance;
    std::vector<std::string> parameters{"DedivERidPuzzle", shared.ThemeName};
    if (AppConstants->Theme == playersChoiceTheme) parameters.push_back(shared.ModeName);
    parameters.insert(parameters.end(),
                      {shared.SquenceName, "Level" + std::to_string(shared.DedivEridPuzzleLvl), step});
    MonetizationServices::Analytics::SendEvent(AnalyticsType::GameDataProduction, parameters);
}

void GameDefine::showOverallLevel() const {
    levelLabel->setText("LEVEL " + std::to_string(GameManager::Instance->Lvl));
}

std::string GameDefine::packKey(std::string_view suffix) const {
    return std::string(detailsOf(currentDifficulty).key).append(suffix);
}

int GameDefine::GetDisplayLevel(PackType pack) const {
    return std::max(1, settings::getInt(detailsOf(pack).key, 1));
}

int GameDefine::GetCurrentLevel() {
    const int stored = GetDisplayLevel(currentDifficulty);
    if (stored <= lastLevel) return stored;
    // Reached from a stored 211 upwards. Saving the pick makes the next call return it instead of
    // drawing again.
    const auto returns = AppConstants->Theme == mediumTheme ? std::array{110, 130, 91} : std::array{51, 61, 71};
    const int picked = dice().pick(returns);
    SaveCurrentLevel(picked);
    return picked;
}

void GameDefine::SaveCurrentLevel(int packLevel) {
    GameManager::Instance->Lvl = storedOverallLevel() + 1;
    settings::setInt(overallLevelKey, GameManager::Instance->Lvl);
    settings::setInt(packKey(), packLevel);
    // Without an entry for the pack, this adds one with zeros, which would overwrite the stored
    // theme; so restoreThemeState has to run before a save.
    const ThemeController& state = themeStates[currentDifficulty];
    settings::setInt(packKey(themeIndexSuffix), state.currentThemeIndex);
    settings::setInt(packKey(themeCounterSuffix), state.themeSwitchCounter);
    settings::save();
}

void GameDefine::rebuildThemeStates() {
    themeStates = {{PackType::Beginner, {}}, {PackType::Medium, {}}, {PackType::Hard, {.isThemeOn = false}}};
}

void GameDefine::restoreThemeState() {
    ThemeController& state = themeStates[currentDifficulty];
    // Keeps the index inside the list even if more themes existed when it was saved. The list has
    // to hold at least one theme.
    state.currentThemeIndex = std::clamp<int>(settings::getInt(packKey(themeIndexSuffix)), 0, texuterThemes.size() - 1);
    state.themeSwitchCounter = std::clamp(settings::getInt(packKey(themeCounterSuffix)), 0, highestCount);
}

void GameDefine::IncrementThemeCounter() {
    ThemeController& state = themeStates[currentDifficulty];
    // With themes off, the first test ends the condition and the counter stays as it is. With a
    // threshold of 10, nine calls just count; the tenth resets the counter and moves to the next
    // theme, from the last back to the first.
    if (!state.isThemeOn || ++state.themeSwitchCounter < GameManager::Instance->changeThemeThreshold) return;
    state.themeSwitchCounter = 0;
    state.currentThemeIndex = (state.currentThemeIndex + 1) % static_cast<int>(texuterThemes.size());
    ApplyTheme(state.currentThemeIndex);
}

void GameDefine::ApplyTheme(int index) const {
    GameManager::Instance->PlayingIndux = index;
    GameManager::Instance->CanThemeParticle = true;
}

// A step past either end gives the first theme. After the last one that is also the theme that
// follows; before the first it is the first itself, not the last.
const TexuterTheme& GameDefine::themeAt(int offset) const {
    const auto state = themeStates.find(currentDifficulty);
    const int index = (state == themeStates.end() ? 0 : state->second.currentThemeIndex) + offset;
    return texuterThemes[index >= 0 && index < std::ssize(texuterThemes) ? index : 0];
}

int GameDefine::GetAmountHint() const {
    return settings::getInt(packKey(hintsSuffix), 3);
}

void GameDefine::SetAmountHint(int amount) {
    // Written before the event, so that a listener who asks GetAmountHint gets the new number.
    settings::setInt(packKey(hintsSuffix), amount);
    settings::save();
    OnHintCountChange();
}

std::string GameDefine::GetTimeLoginVirEvuv() const {
    return settings::getText(loginKey);
}

void GameDefine::SetTimeLoginVirEvuv(std::string_view time) const {
    settings::setText(loginKey, time);
}

void GameDefine::NextLevelOnCurrentGamePlay() {
    // Until a level has started, no pack's progress has been read that could be advanced.
    if (themeStates.empty()) return;
    // Counts first, since SaveCurrentLevel stores the theme state along with the level.
    IncrementThemeCounter();
    SaveCurrentLevel(++GameManager::Instance->DedivEridPuzzleLvl);
    AdjustTrackingManager->LevelFinishedExitWithreason(0, "skip");
    scenes::load(sceneName);
}

void GameDefine::NextButtonONWinScreen() const {
    GameManager::Instance->ShowInterStatialAds({.mode = AdBreak::Bare,
                                                .then = AfterAd::Continue,
                                                .raw = "DedivERidPuzzle",
                                                .placement = "DedivERidPuzzle_NextLevel",
                                                .buildIndex = 0});
    scenes::load(sceneName);
}

// Goes one level back: from 8 it stores 7. From 1 it stores 0, which GetDisplayLevel reads as 1.
void GameDefine::ReplayOnWinScreen() {
    SaveCurrentLevel(--GameManager::Instance->DedivEridPuzzleLvl);
    scenes::load(sceneName);
}

void GameDefine::PointerDown() {
    // Comes before the check, so that the pulse stops even when no level is in play.
    hintButton->setBool(pulseParameter, false);
    hintButton->object().setScale(1);
    if (!isPlaying()) return;
    CanHintPlayAmin = false;
    PointerDrag();
}

// Stops the wait, which begins again from zero at the next release.
void GameDefine::PointerDrag() {
    if (!isPlaying()) return;
    isHolding = false;
    holdTime = 0;
}

void GameDefine::PointerUp() {
    if (!isPlaying()) return;
    isHolding = true;
    holdTime = 0;
}

// Here isHolding means that the finger is up, so nothing pulses before the first release. After
// 1.5 seconds CanHintPlayAmin is set, which keeps the pulse from being switched on again in each
// frame until PointerDown clears it.
void GameDefine::update() {
    if (!isHolding || !isPlaying()) return;
    holdTime += clock::delta();
    if (holdTime < holdThreshold || CanHintPlayAmin) return;
    CanHintPlayAmin = true;
    hintButton->setBool(pulseParameter, true);
}

} // namespace fb::dediv_erid
