/*
 * Runs four independent background jobs: a countdown that ends by setting a flag, the storing of a
 * remotely chosen test group, the sizing of the main camera, and the tuning of a quality level.
 * They don't call one another. Each leaves its result where others can read it: in a flag, in the
 * settings, on the camera or in `qualityLevel`.
 */
#include "games/line_puzzles/vir_evuv/housekeeping.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/settings/settings.hpp"
#include "platform/game_analytics.hpp"
#include "tuning/app_constants.hpp"

namespace fb::vir_evuv {

void FirstAdLaunchTimer::StartTimer() {
    if (AppConstants->skipAdOnFirstLevel) {
        StartShowingAd = true;
    } else if (!std::exchange(isCooldownActive, true)) {
        run(countDown());
    }
}

Routine FirstAdLaunchTimer::countDown() {
    StartShowingAd = false;
    AdsTimer = static_cast<float>(AppConstants->FirstAdLaunchTimer);
    // Counts in whole steps, so 30 means thirty waits of one second. A constant of zero or less
    // sets the flag without waiting.
    while (AdsTimer > 0) {
        co_await seconds(1);
        --AdsTimer;
    }
    StartShowingAd = true;
}

void NewABTestScript::FirstAdLaunchTimerTest() {
    constexpr char groupKey[] = "TimerAdValuesTest";
    constexpr int groups = 3;
    const int stored = settings::getInt(groupKey);
    // A stored group from 1 to 3 is final. Group 0 doesn't count as settled, so the service is
    // asked again on the next call.
    if (stored >= 1 && stored <= groups) return;

    platform::GameAnalytics& service = platform::gameAnalytics();
    service.applyRemoteConfig();
    std::string value;
    try {
        if (service.isRemoteConfigReady()) value = service.remoteValue("FirstAdLaunch", "0");
    } catch (const std::exception&) {
        return;
    }
    const std::string chosen = value.empty() ? "0" : value;
    for (int group = 0; group <= groups; ++group) {
        // The text must match exactly: "2" stores 2, while "02" or "7" stores nothing.
        if (chosen == std::to_string(group)) settings::setInt(groupKey, group);
    }
}

float CameraScreenResolution::sizeFor(float aspect) {
    struct Band {
        double limit;
        float size;
    };
    constexpr Band upToAndIncluding[] = {{0.45, 11.9f}, {0.46, 11.68f}, {0.47, 11.2f}, {0.48, 11}};
    constexpr Band below[] = {{0.5, 10.9f},   {0.51, 10.8f}, {0.52, 10.65f}, {0.53, 10.38f},
                              {0.54, 10.26f}, {0.55, 10},    {0.56, 9.6f}};
    for (const Band& band : upToAndIncluding) {
        if (aspect <= band.limit) return band.size;
    }
    // These limits are exclusive, unlike those above: an aspect of exactly 0.5 skips the first
    // band and gets 10.8. A 9:16 screen, at 0.5625, passes them all and gets 9.66.
    for (const Band& band : below) {
        if (aspect < band.limit) return band.size;
    }
    return 9.66f;
}

void CameraScreenResolution::onEnable() {
    Camera::main().size = sizeFor(screen::aspect());
}

void FPSDisplay::update() {
    if (clock::delta() <= 0) return;
    elapsed_ += clock::delta();
    // Dividing the time scale by the delta cancels slow motion: 0.5 / (1/120) gives 60, as does 1
    // / (1/60).
    rateSum_ += clock::timeScale() / clock::delta();
    ++frames_;
    if (elapsed_ < updateInterval) return;

    const float rate = rateSum_ / frames_;
    if (rate < lowRate && *qualityLevel > 0) --*qualityLevel;
    if (rate > highRate && *qualityLevel < highestQuality) ++*qualityLevel;
    elapsed_ = 0;
    rateSum_ = 0;
    frames_ = 0;
}

} // namespace fb::vir_evuv
