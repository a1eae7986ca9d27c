#pragma once

#include "engine/core/object.hpp"
#include "engine/core/per_run.hpp"

// The scene's components that the player never sees.
namespace fb::vir_evuv {

/// Counts down from the start of play to the moment when a first interstitial would be allowed.
class FirstAdLaunchTimer : public Component {
public:
    static inline Ref<FirstAdLaunchTimer> instance;

    /// Only the first call in a scene counts.
    void StartTimer();
    bool IsFirstAdLaunchReady() const { return StartShowingAd; }

private:
    void awake() override { instance = this; }
    Routine countDown();

    float AdsTimer = 30;
    bool StartShowingAd = false;
    bool isCooldownActive = false;
};

/// Stores the test group that the analytics service assigns for that countdown.
class NewABTestScript : public Component {
public:
    static inline Ref<NewABTestScript> instance;

    void FirstAdLaunchTimerTest();

private:
    void awake() override { instance = this; }
};

class AbTestGameHandler : public Component {
public:
    static inline PerRun<bool> isAbTestConfigured{false};
};

/// Sizes the main camera for the screen's shape whenever it is enabled.
class CameraScreenResolution : public Component {
public:
    static float sizeFor(float aspect);

private:
    void onEnable() override;
};

/// Lowers the quality level while the frame rate is poor, and raises it while there are frames to spare.
class FPSDisplay : public Component {
public:
    static constexpr int highestQuality = 5;
    static inline PerRun<int> qualityLevel{highestQuality};

    float updateInterval = 0.5f;
    float lowRate = 30;
    float highRate = 60;

private:
    void update() override;

    float elapsed_ = 0;
    float rateSum_ = 0;
    float frames_ = 0;
};

} // namespace fb::vir_evuv
