/*
 * Runs a 3-2-1 count-in when a game starts, then opens tracing and lets a clock and a bar run down
 * frame by frame. The count-in is a coroutine, while the clock runs in `update`, and `running_`
 * hands over from one to the other. Running out of time and completing the level both end in
 * `StopTheTimer`.
 */
#include "games/line_puzzles/vir_evuv/level_timer.hpp"

#include "engine/core/clock.hpp"
#include "engine/particles/particles.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/ui.hpp"
#include "games/line_puzzles/vir_evuv/delegates.hpp"
#include "games/line_puzzles/vir_evuv/sound_manager.hpp"
#include "tuning/app_constants.hpp"

namespace fb::vir_evuv {
namespace {

Vec2 upperAnchor(const Image& image) {
    return image.rect().anchor().max;
}

void setUpperAnchor(Image& image, Vec2 corner) {
    image.rect().setAnchor({image.rect().anchor().min, corner});
}

} // namespace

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

void LevelTimerManager::StartCountdown() {
    // Drops a count-in that is still under way, so that a quick restart doesn't leave two of them
    // running.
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
    // The extra second lets the text start at 00:11. The bar stays full for that second, because
    // `showTime` clamps its share to 1.
    timeLeft_ = timePerAttempt + 1;
    untilTick_ = tickInterval;
    running_ = true;
    showTime();
    tween::to(timerBar, upperAnchor, setUpperAnchor, Vec2{fullTimerBar, 0}, 0.5f).ease(Ease::Linear);
}

void LevelTimerManager::update() {
    if (!running_) return;
    // Stopping at zero keeps negative numbers out of the text and the bar.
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
    // With 5 of 10 seconds left the share is 0.5: the bar reaches 0.415 of its parent's width, and
    // its colour is an equal mix of red and green.
    const float share = clamp01(timeLeft_ / timePerAttempt);
    setUpperAnchor(*timerBar, {fullTimerBar * share, 0.5f});
    timerBar->setColor({1 - share, share, 0, 1});
}

void LevelTimerManager::timeOut() {
    tween::color(timerText, Color{1, 0, 0, 1}, 0.5f).from(colors::white).loops(2, Loop::Yoyo);
    if (lifeConsumedEffect) lifeConsumedEffect->play();
    // Clears `running_`, so that the time-out happens once and not on every later frame.
    StopTheTimer();
}

void LevelTimerManager::StopTheTimer() {
    running_ = false;
    // A tween still running would go on moving the bar after the clock has stopped.
    tween::kill(timerBar);
    if (AppConstants->EnableTimerForHardLevels) AppConstants->canTrace = false;
}

} // namespace fb::vir_evuv
