/*
 * Runs four separate extras around a puzzle level: lives, a countdown, a level map, and hint and
 * skip buttons that arrive late. None calls another; each reacts to events it subscribes to when
 * enabled and drops when disabled. Lives and countdown meet in AppConstants->canTrace, which both
 * write, so the last write wins. The life count, the unlocked level and the record of shown
 * buttons go through settings, and are read back from there when a component sets itself up.
 */
#include "games/line_puzzles/vir_evuv/side_features.hpp"

#include "engine/core/clock.hpp"
#include "engine/particles/particles.hpp"
#include "engine/settings/settings.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/ui.hpp"
#include "games/line_puzzles/vir_evuv/game_manager.hpp"
#include "games/line_puzzles/vir_evuv/line_tracer.hpp"
#include "games/line_puzzles/vir_evuv/sound_manager.hpp"
#include "games/line_puzzles/vir_evuv/ui_manager.hpp"
#include "shell/util/helpers.hpp"
#include "tuning/app_constants.hpp"

namespace fb::vir_evuv {
namespace {

constexpr char livesKey[] = "NumOfLives";
constexpr float lifeIconScale = 0.8f;
constexpr float lifeIconSpacing = 84;
constexpr float lifeFadeTime = 0.5f;
constexpr float fullTimerBar = 0.83f;

void markTracerFailed(bool failed) {
    if (LineTracer::Instance) LineTracer::Instance->isGameFailed = failed;
}

Vec2 upperAnchor(const Image& image) {
    return image.rect().anchor().max;
}

void setUpperAnchor(Image& image, Vec2 corner) {
    image.rect().setAnchor({image.rect().anchor().min, corner});
}

} // namespace

void PlayerHealthManager::onEnable() {
    Delegates->OnGameStartEvent.subscribe(*this, &PlayerHealthManager::InitializeHealthSystem);
    Delegates->OnGameRestartEvent.subscribe(*this, &PlayerHealthManager::InitializeHealthSystem);
}

void PlayerHealthManager::onDisable() {
    Delegates->unsubscribe(*this);
}

// The first run with lives keeps the saved count, clamped so that a stored 9 becomes 5. Later runs
// find the icons already built and refill through ResetLifeIcons instead, so a restart gives all
// five lives back.
void PlayerHealthManager::InitializeHealthSystem() {
    const bool hasLives = AppConstants->EnableLifeSystem && VirevuvGameManager::isBossLevel();
    livesBar->setActive(hasLives);
    if (!hasLives) return;
    AppConstants->numOfLives = std::clamp(settings::getInt(livesKey, fullLives), 0, fullLives);
    if (icons_.empty()) {
        makeIcons();
    } else {
        ResetLifeIcons();
    }
    UpdateLifeIcons(AppConstants->numOfLives);
    // Start and restart both lead here, so the old subscription goes first; otherwise one lost
    // life could call UpdateLifeIcons several times.
    Delegates->OnLifeDecreased.unsubscribe(*this);
    Delegates->OnLifeDecreased.subscribe(*this, &PlayerHealthManager::UpdateLifeIcons);
    AppConstants->canTrace = true;
}

void PlayerHealthManager::makeIcons() {
    for (int life = 0; life < fullLives; ++life) {
        Object& icon = instantiate(lifeIconTemplate, livesBar).setScale(lifeIconScale);
        // Integer division puts the middle icon at the origin: with five lives the offsets are
        // -168, -84, 0, 84 and 168.
        icon.rect().setAnchoredPosition({lifeIconSpacing * static_cast<float>(life - fullLives / 2), 0});
        icons_.emplace_back(icon.require<Image>())->setAlpha(0);
    }
}

// With 3 lives, icons 0 to 2 fade in, 3 and 4 fade out, and icon 2, the last life left, beats
// between scales 0.8 and 0.92. Each call saves the count. Zero marks the tracer failed and opens
// the panel half a second later.
void PlayerHealthManager::UpdateLifeIcons(int lives) {
    for (int life = 0; life < std::ssize(icons_); ++life) {
        tween::fade(icons_[life], life < lives ? 1 : 0, lifeFadeTime).ease(Ease::InOutSine);
    }
    settings::setInt(livesKey, lives);
    heartbeat_.kill();
    if (lives <= 0) {
        markTracerFailed(true);
        after(0.5f, callback(UiManager::instance, &UiManager::OpenOutOfLivesPanel));
    } else if (lives <= std::ssize(icons_)) {
        heartbeat_ = tween::scale(icons_[lives - 1], 1.15f * lifeIconScale, 0.2f)
                         .from(lifeIconScale)
                         .loops(tween::forever, Loop::Yoyo)
                         .ease(Ease::InOutQuart);
    }
}

void PlayerHealthManager::ResetLifeIcons() {
    AppConstants->numOfLives = fullLives;
    settings::setInt(livesKey, fullLives);
    heartbeat_.kill();
    for (float delay = 0; const Ref<Image>& icon : icons_) {
        icon->object().setScale(lifeIconScale);
        tween::scale(icon, lifeIconScale, lifeFadeTime).delay(delay).ease(Ease::OutBack);
        tween::fade(icon, 1, lifeFadeTime).from(0.f).delay(delay).ease(Ease::InOutSine);
        delay += 0.2f;
    }
    AppConstants->canTrace = true;
    markTracerFailed(false);
}

void LevelTimerManager::onEnable() {
    Delegates->OnGameStartEvent.subscribe(*this, &LevelTimerManager::StartCountdown);
    Delegates->OnLevelCompleteEvent.subscribe(*this, &LevelTimerManager::StopTheTimer);
}

void LevelTimerManager::start() {
    object().setActive(AppConstants->EnableTimerForHardLevels);
}

void LevelTimerManager::onDisable() {
    Delegates->unsubscribe(*this);
}

// A second start during the count-in would leave two routines running, so the old one is stopped
// first. Until the new one ends, running_ stays false and update does nothing.
void LevelTimerManager::StartCountdown() {
    stopRoutines();
    running_ = false;
    run(countIn());
}

Routine LevelTimerManager::countIn() {
    countdownText->object().setActive(true);
    for (int count = 3; count > 0; --count) {
        countdownText->setNumber(count);
        co_await seconds(1);
    }
    countdownText->object().setActive(false);
    AppConstants->canTrace = true;
    // The added second makes up for the truncation in showTime: starting from 10, the text would
    // drop to 00:09 on the next frame. Above timePerAttempt the clamped share keeps the bar full.
    timeLeft_ = timePerAttempt + 1;
    untilTick_ = tickInterval;
    running_ = true;
    showTime();
    tween::to(timerBar, upperAnchor, setUpperAnchor, Vec2{fullTimerBar, 0}, 0.5f).ease(Ease::Linear);
}

void LevelTimerManager::update() {
    if (!running_) return;
    timeLeft_ = std::max(timeLeft_ - clock::delta(), 0.f);
    untilTick_ -= clock::delta();
    if (untilTick_ <= 0) {
        untilTick_ = tickInterval;
        playEffect(&GameSoundSFX::timerTicSound);
    }
    showTime();
    if (timeLeft_ <= 0) timeOut();
}

void LevelTimerManager::showTime() {
    const int whole = static_cast<int>(timeLeft_);
    timerText->setText(fmt::format("{:02}:{:02}", whole / 60, whole % 60));
    // With 5 of 10 seconds left the share is 0.5, which puts the bar's right anchor at 0.415 and
    // mixes red and green equally. timePerAttempt must be above zero.
    const float share = clamp01(timeLeft_ / timePerAttempt);
    setUpperAnchor(*timerBar, {fullTimerBar * share, 0.5f});
    timerBar->setColor({1 - share, share, 0, 1});
}

void LevelTimerManager::timeOut() {
    tween::color(timerText, Color{1, 0, 0, 1}, 0.5f).from(colors::white).loops(2, Loop::Yoyo);
    if (lifeConsumedEffect) lifeConsumedEffect->play();
    StopTheTimer();
}

void LevelTimerManager::StopTheTimer() {
    running_ = false;
    tween::kill(timerBar);
    // canTrace is shared with the lives, so it is left alone when the timer is switched off.
    if (AppConstants->EnableTimerForHardLevels) AppConstants->canTrace = false;
}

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
    // The flag is set as it is read, so a second Init refreshes the states without building the
    // buttons again.
    if (!std::exchange(isBuilt_, true)) buildButtons();
    showStates(Current);
    after(0.5f, [button = mapButton] { makeEntrance(*button, *isShownBtn); });
}

void LevelSelectionManager::buildButtons() {
    const auto pathCount = static_cast<int>(paths.size());
    if (pathCount == 0) return;
    // Rounds up so that all levels fit: 7 paths take 15 levels each, and the last is left with
    // ten.
    const int perPath = (totalLevels + pathCount - 1) / pathCount;
    for (int path = 0; path < pathCount; ++path) {
        if (!paths[path]) {
            log::warning("Path {} is null. Skipping.", path + 1);
            // A null path still uses up its range of levels, so later paths keep their numbers.
            // Its slots in buttons_ stay null, which is why readers of buttons_ check first.
            continue;
        }
        for (int slot = 0; slot < perPath && path * perPath + slot < totalLevels; ++slot) {
            // Centres each button in an equal share of the path: four per path sit at -0.375,
            // -0.125, 0.125 and 0.375 of its width.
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

// With unlocked_ at 7, levels 1 to 6 show Completed, 7 shows the state passed in and the rest show
// Locked.
void LevelSelectionManager::showStates(State ofCurrentLevel) {
    for (int level = 1; level <= totalLevels; ++level) {
        const Ref<Object>& button = buttons_[level - 1];
        if (!button) continue;
        const State shown = level == unlocked_ ? ofCurrentLevel : level < unlocked_ ? Completed : Locked;
        // State values index stateNames, so the enum and the array must keep the same order.
        for (const State state : {Completed, Current, Locked})
            button->child(stateNames[state]).setActive(state == shown);
    }
}

void LevelSelectionManager::selectLevel(int index) {
    // The index counts from 0 and unlocked_ from 1: with 7 unlocked, index 6 is level 7 and
    // passes, while index 7 is refused.
    if (index >= unlocked_) {
        MobileToast::Show("Complete the previous level to unlock this one.", false);
    } else if (index == *VirevuvGameManager::currentLevelIndex) {
        MobileToast::Show("Level already completed!", false);
    } else {
        VirevuvGameManager::Instance->LoadLevel(index + 1);
        UiManager::instance->CloseLevelSelection();
    }
}

void LevelSelectionManager::followGame() {
    unlocked_ = std::min(*VirevuvGameManager::currentLevelIndex, totalLevels);
    if (unlocked_ < totalLevels) settings::setInt(savedLevelKey, unlocked_);
}

void LevelSelectionManager::UpdateScrollerPosition() {
    if (unlocked_ < totalLevels) followGame();
    if (const Ref<Object>& current = buttons_[unlocked_ - 1]) scroller->centreOn(current);
    after(0.5f, callback(*this, &LevelSelectionManager::showStates, Current));
}

// Below the last level, the newly reached level is first drawn as Locked; UpdateScrollerPosition
// later centres it and turns it to Current after half a second. At level 100 Current shows at
// once.
void LevelSelectionManager::UnlockNextLevel() {
    followGame();
    showStates(unlocked_ < totalLevels ? Locked : Current);
}

void BottomUiScript::onEnable() {
    if (AppConstants->EnableHintAndSkipAppearance) {
        Delegates->OnWrongAttempt.subscribe(*this, &BottomUiScript::OnWrongAttempts);
    }
}

void BottomUiScript::start() {
    if (!AppConstants->EnableHintAndSkipAppearance) return;
    for (const LateButton* late : {&hint, &skip}) {
        const bool shown = settings::getInt(late->key) == 1;
        late->button->setActive(shown);
        late->particles->setActive(shown);
    }
}

void BottomUiScript::onDisable() {
    Delegates->unsubscribe(*this);
}

void BottomUiScript::OnWrongAttempts() {
    ++wrongAttempts_;
    for (const LateButton* late : {&hint, &skip}) {
        // bringIn activates the button, so activeSelf keeps further failures from bringing it in
        // again.
        if (wrongAttempts_ >= late->wrongAttempts && !late->button->activeSelf()) run(bringIn(*late));
    }
}

// Taking late by value gives the routine its own copy to use after co_await. The first showing is
// recorded under a second key, such as HintShownScaled, and only then does the button grow from
// zero with its particles.
Routine BottomUiScript::bringIn(LateButton late) {
    const std::string scaledKey = late.key + "Scaled";
    late.button->setActive(true);
    settings::setInt(late.key, 1);
    if (settings::getInt(scaledKey) == 0) {
        settings::setInt(scaledKey, 1);
        late.particles->setActive(true);
        co_await tween::scale(late.button, 1.165f, 0.3f).from(0.f).ease(Ease::OutBack);
    }
    tween::scale(late.button, late.button->scale() * 1.2f, 1).loops(6, Loop::Yoyo).ease(Ease::InOutElastic);
}

} // namespace fb::vir_evuv
