/*
 * Builds, replaces and discards the level on the board, and moves the saved level number on. The
 * number the player has reached is not always the number of the template, which may come from
 * `LevelsOrder` or, past the last playable level, from a shuffled list. A level change discards
 * the old instance before loading, which also stops a pack load or boss intro still under way.
 * After a win, `CaneInterOrMredads` waits or shows an advertisement, and `ProceedToNextLevel` then
 * goes on once.
 */
#include "games/line_puzzles/vir_evuv/game_manager.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/color_text.hpp"
#include "engine/core/random.hpp"
#include "engine/render/camera.hpp"
#include "engine/settings/settings.hpp"
#include "engine/ui/screen_change.hpp"
#include "engine/ui/ui.hpp"
#include "games/line_puzzles/vir_evuv/levels.hpp"
#include "games/line_puzzles/vir_evuv/line_tracer.hpp"
#include "games/line_puzzles/vir_evuv/sound_manager.hpp"
#include "games/line_puzzles/vir_evuv/ui_manager.hpp"
#include "kit/showing.hpp"
#include "monetization/monetization.hpp"
#include "shell/shell.hpp"

namespace fb::vir_evuv {
namespace {

namespace Ads = MonetizationServices::Ads;

constexpr int highestLevel = 1'000'000'000;
constexpr float packWait = 0.1f;
constexpr float bossIntroTime = 2;
/// Tells the shell that a return to the foreground is to bring the next level.
constexpr int nextLevelOnReturn = 3;

} // namespace

int savedLevel(int fallback) {
    // The upper bound lies well below the limit of a 32-bit int, which leaves room for counting up
    // from a stored value.
    return std::clamp(settings::getInt(savedLevelKey, fallback), 1, highestLevel);
}

void sendLevelEvent(std::string_view what) {
    sendGameEvent("VirEvuv", fmt::format("Level{}", *VirevuvGameManager::currentLevelIndex), what);
}

void VirevuvGameManager::awake() {
    Instance = this;
    gameHooks->virEvuvNextLevel.subscribe(*this, &VirevuvGameManager::ProceedToNextLevel);
}

void VirevuvGameManager::start() {
    LevelsOrder = FirebaseInitialize::Instance->levelList.Level;
    *currentLevelIndex = savedLevel(startingLevel);
    // The count and the shuffled list must be ready before `loadCurrent`, which compares with the
    // one and may draw from the other.
    maxPlayableLevel = CalculateMaxPlayableLevel();
    for (int number = 1; number <= maxPlayableLevel; ++number) shuffledLevelIndices.push_back(number);
    ShuffleArray(shuffledLevelIndices);
    loadCurrent();

    PlayAssetsDeliveryManager::Instance->PreloadPack("zozevadu");
    if (AppConstants->ShowEasyLevels) SetDayNightMode();
}

bool VirevuvGameManager::DoesLevelExist(int levelIndex) const {
    return static_cast<bool>(templates::find(levelPath(levelIndex)));
}

// Counts built-in levels from 1 up to the first gap: with 1, 2 and 4 present the result is 2.
int VirevuvGameManager::CalculateMaxPlayableLevel() const {
    int count = 0;
    while (DoesLevelExist(count + 1)) ++count;
    return count;
}

void VirevuvGameManager::ShuffleArray(std::vector<int>& list) {
    dice().shuffle(list);
}

void VirevuvGameManager::loadCurrent() {
    if (*currentLevelIndex > maxPlayableLevel) {
        LoadRandomLevel();
    } else {
        LoadLevel();
    }
}

void VirevuvGameManager::LoadLevel() {
    const int level = *currentLevelIndex;
    // `LevelsOrder` counts from 0 and levels from 1. With the order {5, 3}, level 2 loads template
    // 3, and level 3, being past its end, loads template 3 by its own number.
    loadTemplate(level >= 1 && level <= std::ssize(LevelsOrder) ? LevelsOrder[level - 1] : level);
    if (isBossLevel() && AppConstants->EnableHardLevelProgressionBar) {
        // On this path the start event is held back until the intro is over; `introduceBoss`
        // raises it.
        bossIntro_ = run(introduceBoss());
    } else {
        Delegates->OnGameStartEvent();
    }
}

void VirevuvGameManager::LoadRandomLevel() {
    if (shuffledLevelIndices.empty()) return;
    // Wrapping here means that each playable level comes up once before any repeats, in the same
    // order every round.
    if (shuffledIndex >= shuffledLevelIndices.size()) shuffledIndex = 0;
    // Remembered so that a retry can rebuild this level instead of drawing the next one.
    lastRandomLevelIndex = shuffledLevelIndices[shuffledIndex++];
    loadTemplate(lastRandomLevelIndex);
    Delegates->OnGameStartEvent();
}

void VirevuvGameManager::LoadHardLevel(int levelNum) {
    discardLevel();
    loadBuiltIn(hardLevelPath(levelNum));
    Delegates->OnGameStartEvent();
    lastHardLevelPlayed = levelNum;
}

void VirevuvGameManager::LoadLevel(int levelNum) {
    if (levelNum == *currentLevelIndex) return;
    discardLevel();
    // `LoadLevel()` and the boss check read the shared index, so it is swapped for the duration of
    // the call and then put back. Nothing is saved in between.
    const int reached = std::exchange(*currentLevelIndex, levelNum);
    LoadLevel();
    *currentLevelIndex = reached;
}

// Overwrites `currentLevelInstance` sooner or later, so a previous level has to be discarded
// first. From a pack the level may arrive after this returns.
void VirevuvGameManager::loadTemplate(int number) {
    if (AppConstants->ShowEasyLevels) {
        loadBuiltIn(levelPath(number));
    } else {
        packLoad_ = run(loadFromPack(number));
    }
}

void VirevuvGameManager::loadBuiltIn(const std::string& path) {
    const Template LevelPrefab = templates::find(path);
    if (!LevelPrefab) return;
    if (levelSpawnPoint) levelSpawnPoint = levelSpawnPoint_WithAds;
    currentLevelInstance = instantiate(LevelPrefab, levelSpawnPoint ? levelSpawnPoint->position() : Vec3{0});
}

Routine VirevuvGameManager::loadFromPack(int number) {
    co_await PlayAssetsDeliveryManager::Instance->EnsureLoaded(levelPack, packWait);
    const AssetBundle* bundle = PlayAssetsDeliveryManager::Instance->GetBundle(levelPack);
    // A missing bundle and a bundle without this level both end in the built-in template.
    if (const Template level = bundle ? bundle->load(levelName(number)) : Template{}) {
        currentLevelInstance = instantiate(level, levelSpawnPoint ? levelSpawnPoint->position() : Vec3{0});
    } else {
        loadBuiltIn(levelPath(number));
        SetDayNightMode();
    }
    // The intro can only hide a level that exists when it starts. One that arrives during the
    // intro is hidden here, and the intro shows it at its end.
    if (currentLevelInstance && bossIntro_.running()) currentLevelInstance->setActive(false);
}

Routine VirevuvGameManager::introduceBoss() {
    kit::show(currentLevelInstance, false);
    playEffect(&GameSoundSFX::skullSound);
    bossIcon->setActive(true);
    co_await seconds(bossIntroTime);
    bossIcon->setActive(false);
    kit::show(currentLevelInstance);
    Delegates->OnGameStartEvent();
}

void VirevuvGameManager::discardLevel() {
    // Without this, a slow load could still put its level on the board after the next one was
    // chosen.
    packLoad_.stop();
    bossIntro_.stop();
    // A stopped intro does not reach its own line that hides the icon.
    bossIcon->setActive(false);
    if (currentLevelInstance) currentLevelInstance->destroy();
    currentLevelInstance = nullptr;
}

void VirevuvGameManager::saveProgress() const {
    settings::setInt(savedLevelKey, *currentLevelIndex);
    settings::save();
}

void VirevuvGameManager::ProceedToNextLevel() {
    // `calledOnce` works as a permit: `checkForAdsWithDelay` grants it, and the first call uses it
    // up. Calls without it change nothing.
    if (!std::exchange(calledOnce, false)) return;
    // A hard level leaves the count alone. The flag is therefore read here, before it is cleared
    // below.
    if (!AppConstants->isHardLevel) settings::setInt(savedLevelKey, ++*currentLevelIndex);
    discardLevel();
    AppConstants->isHardLevel = false;
    loadCurrent();
    saveProgress();
    Delegates->OnGameRestartEvent();
    WrongAttemptCount = 0;

    WinPopUPAnim->reset();
    WinPopUPAnim->setEnabled(false);
    for (const Ref<CanvasGroup>& group : canvasGroup) group->setAlpha(0);
    WinPopUp->setActive(false);
}

void VirevuvGameManager::CaneInterOrMredads() {
    // Withdraws any permit left over, so a call that comes before the wait is over does not skip
    // ahead.
    calledOnce = false;
    run(checkForAdsWithDelay());
}

Routine VirevuvGameManager::checkForAdsWithDelay() {
    if (GameManager::Instance->ShouldShowAd() && Ads::HasInterstitialFixed()) {
        co_await seconds(1);
        // Granted before the advertisement opens, because its callback would otherwise be turned
        // away.
        calledOnce = true;
        GameManager::Instance->ISShortLoadingCofie = nextLevelOnReturn;
        Ads::ShowInterstitial("VirEvuv", callback(*this, &VirevuvGameManager::ProceedToNextLevel));
        co_await seconds(1.5f);
    } else {
        co_await seconds(0.5f);
        calledOnce = true;
        if (AppConstants->EnablePunchWords) {
            co_await seconds(0.7f);
        } else {
            Ads::ShowMrec(BannerPosition::Center);
            co_await seconds(1);
            Ads::HideMrec();
        }
    }
    // Covers an advertisement whose callback has not come by now. If the callback has already
    // moved on, the permit is spent and this does nothing. Without an interstitial, this is
    // reached after 1.2 seconds with punch words or 1.5 with the banner.
    ProceedToNextLevel();
}

void VirevuvGameManager::NextLvlLoad() {
    Delegates->OnGameStartEvent();
}

void VirevuvGameManager::ResetGameProgress() {
    settings::setInt(savedLevelKey, 1);
    *currentLevelIndex = 1;
    ProceedToNextLevel();
}

void VirevuvGameManager::RestartLevel() {
    // The level's own tracer runs the win sequence, so it must not be replaced before that is over.
    if (UiManager::instance->isGameCompleted) return;
    // The level is built again in place, where the press guard sees no scene load: a quick second tap on Retry is
    // part of this choice, not a second restart.
    ui::renewScreen();
    playClick();
    discardLevel();
    if (AppConstants->isHardLevel) {
        LoadHardLevel(lastHardLevelPlayed);
    } else if (*currentLevelIndex > maxPlayableLevel && lastRandomLevelIndex > 0) {
        // Past the last playable level, `LoadLevel` would look up a number that has no level of
        // its own, so the random level drawn last is built again.
        loadTemplate(lastRandomLevelIndex);
        Delegates->OnGameStartEvent();
    } else {
        LoadLevel();
    }
    sendLevelEvent("RetryLevel");
    Delegates->OnGameRestartEvent();
    WrongAttemptCount = 0;
}

void VirevuvGameManager::SkipCurrentLevel() {
    if (UiManager::instance->isGameCompleted) return;
    Ads::ShowRewarded(callback(*this, &VirevuvGameManager::OnSkipLevel), "VirEvuv_SkipLevel");
}

void VirevuvGameManager::OnSkipLevel() {
    // Checked again, since the level may have been completed between the request and the reward.
    if (UiManager::instance->isGameCompleted) return;
    if (AppConstants->ShowAnimationAfterSkip && LineTracer::Instance && LineTracer::Instance->isLive()) {
        run(skipWithAnimation());
        return;
    }
    playClick();
    discardLevel();
    AppConstants->isHardLevel = false;
    // Without the animation there is no win sequence, so the count moves on here, before
    // `loadCurrent` reads it.
    ++*currentLevelIndex;
    loadCurrent();
    saveProgress();
}

Routine VirevuvGameManager::skipWithAnimation() {
    const Ref<LineTracer> tracer = LineTracer::Instance;
    Delegates->OnHintHide();
    // Set before the first wait, so that Retry and another skip are refused while the solution is
    // being drawn.
    UiManager::instance->isGameCompleted = true;
    AppConstants->isLevelFailedOnce = false;
    AppConstants->canTrace = false;
    tracingMarkerInstance->setActive(true);
    // The bar runs linearly for as long as all edges take together: at 0.3 seconds each, 8 edges
    // give 2.4 seconds.
    const float duration = AppConstants->autoPathDrawTime * static_cast<float>(tracer->pathDrawers.size());
    moveProgressBar(1, duration, Ease::Linear);
    // Loops over a copy, because the coroutine pauses inside the loop and the tracer's own list
    // could change meanwhile.
    for (const Ref<PathDrawer>& edge : std::vector(tracer->pathDrawers)) {
        edge->CompleteLine();
        co_await until([edge] { return edge->isPermanent; });
    }

    tracingMarkerInstance->setActive(false);
    playClick();
    sendLevelEvent("SkipLevel");
    Delegates->OnLineDrawingSuccessfullyCompleted(tracingMarkerInstance->position(), 0);
    tracer->PerformLevelCompleteActivity();
    AdjustTrackingManager->Level = *currentLevelIndex;
    AdjustTrackingManager->LevelFinishedSuccessEventWithreason(WrongAttemptCount, "skip");
    // Cleared only after the count has been reported above.
    WrongAttemptCount = 0;
}

void VirevuvGameManager::ShowHint() {
    playClick();
    Ads::ShowRewarded([listeners = Delegates->OnHintShown] { listeners(); }, "VirEvuv_HintBtn");
}

void VirevuvGameManager::SetDayNightMode() {
    // A colour that cannot be parsed leaves the theme's own background in place.
    if (const auto color = parseHexColor(AppConstants->BgColorHexaValue)) nightModeTheme.backgroundColor = *color;
    UpdateDayNightThemeData();
}

void VirevuvGameManager::UpdateDayNightThemeData() {
    Camera::main().background = nightModeTheme.backgroundColor;
    if (LineTracer::Instance) LineTracer::Instance->shapeBaseMaterial = nightModeTheme.baseLineColor;
    tracingMarkerColor = nightModeTheme.lineTraceColor.withAlpha(LineTracer::markerAlpha);
    UiManager::instance->applyTheme(nightModeTheme);
    // Hint paths read this on each update, so one already running takes on the new colour.
    hintMaterial = nightModeTheme.tutorialHintLineColor;
}

} // namespace fb::vir_evuv
