#pragma once

#include "engine/core/object.hpp"
#include "shell/forward.hpp"

namespace fb {
class ParticleSystem;
}

namespace fb::vir_evuv {

/// Counts in a level, and then shows ten seconds running out.
/// Does nothing unless `AppConstants->EnableTimerForHardLevels` is on.
class LevelTimerManager : public Component {
public:
    /// The share of its parent's width that the full bar takes.
    static constexpr float fullTimerBar = 0.83f;

    void StartCountdown();
    void StopTheTimer();

    Ref<Text> countdownText;
    Ref<Text> timerText;
    Ref<Image> timerBar;
    Ref<ParticleSystem> lifeConsumedEffect;
    float timePerAttempt = 10;
    float tickInterval = 1;

private:
    void onEnable() override;
    void start() override;
    void update() override;
    void onDisable() override;
    Routine countIn();
    void showTime();
    void timeOut();

    bool running_ = false;
    float timeLeft_ = 0;
    float untilTick_ = 0;
};

} // namespace fb::vir_evuv
