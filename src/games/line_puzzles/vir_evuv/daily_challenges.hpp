#pragma once

#include "engine/core/clock.hpp"
#include "engine/core/object.hpp"
#include "engine/core/per_run.hpp"
#include "shell/forward.hpp"

#include <array>

namespace fb::vir_evuv {

/// Ten hard levels, of which one more opens on each day. Playing them leaves the regular level where it is.
class DailyChallengeManager : public Component {
public:
    static inline Ref<DailyChallengeManager> instance;
    static constexpr int totalDays = 10;
    /// The children of a day's button.
    static constexpr char buttonNameUnplayed[] = "Play Btn (unplayed)";
    static constexpr char buttonNamePlayed[] = "Play Btn (played)";
    static constexpr char lockedHudName[] = "Locked Hud";
    static constexpr char outlineName[] = "Outline";

    void Init();
    void OnChallengeSelected(int dayIndex);
    void PlayLockedSound();
    void ShowDailyChallengeBtn();
    int GetDaysSinceStart() const;

    std::vector<Ref<Button>> dailyChallengeButtons;
    Ref<Image> notificationDot;
    Ref<Object> dailyChallengeUiBtn;
    /// Pretends that it is this day, counted from 1.
    bool useDebugDay = false;
    int debugDay = 1;
    /// The challenge in play, counted from 1.
    int dailyChallengeNum = 0;

private:
    static inline PerRun<bool> isShownBtn{false};

    void awake() override { instance = this; }
    void start() override;
    void InitializeStartDate();
    void LoadProgress();
    void SaveProgress() const;
    void InitializeButtons();
    void HighlightSelectedButton(int dayIndex);
    void StartNotificationPulse();
    void StartChallenge(int challengeNumber);
    void hideDot();

    Date startDate;
    std::array<bool, totalDays> challengeStates{};
};

} // namespace fb::vir_evuv
