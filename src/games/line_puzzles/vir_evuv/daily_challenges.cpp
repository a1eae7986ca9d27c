/*
 * Opens one more daily challenge per day from a stored start date and tracks which have been
 * played. Init reads or creates the date, loads the flags and then dresses the buttons, in that
 * order because the buttons are drawn from both. Choosing a challenge marks it played, saves,
 * redraws the buttons and loads the hard level. Until the tutorial is done start does nothing, and
 * Init has to be called for the feature to appear.
 */
#include "games/line_puzzles/vir_evuv/daily_challenges.hpp"

#include "engine/settings/settings.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/ui.hpp"
#include "games/line_puzzles/vir_evuv/game_manager.hpp"
#include "games/line_puzzles/vir_evuv/sound_manager.hpp"
#include "games/line_puzzles/vir_evuv/ui_manager.hpp"
#include "shell/util/helpers.hpp"
#include "tuning/app_constants.hpp"

namespace fb::vir_evuv {
namespace {

constexpr char startDateKey[] = "DailyChallengeStartDate";
constexpr char hasPlayedTodayKey[] = "HasPlayedToday";

// Keys count days from 0 and challenges from 1: index 2 is stored as DailyChallengeProgress_2 and
// played as challenge 3.
std::string progressKey(int dayIndex) {
    return fmt::format("DailyChallengeProgress_{}", dayIndex);
}

} // namespace

void DailyChallengeManager::start() {
    if (settings::getInt(tutorialDoneKey) != 0) Init();
}

void DailyChallengeManager::Init() {
    if (!AppConstants->EnableDailyChallenges) {
        dailyChallengeUiBtn->setActive(false);
        return;
    }
    InitializeStartDate();
    LoadProgress();
    InitializeButtons();
    after(1.5f, &DailyChallengeManager::ShowDailyChallengeBtn);
}

void DailyChallengeManager::ShowDailyChallengeBtn() {
    makeEntrance(*dailyChallengeUiBtn, *isShownBtn);
}

// A missing or unreadable date begins a new run today and wipes the old progress, which
// LoadProgress would otherwise bring back.
void DailyChallengeManager::InitializeStartDate() {
    const std::optional<Date> stored = Date::parse(settings::getText(startDateKey));
    startDate = stored.value_or(clock::today());
    if (stored) return;
    settings::setText(startDateKey, startDate.text());
    challengeStates.fill(false);
    SaveProgress();
}

void DailyChallengeManager::LoadProgress() {
    for (int day = 0; day < totalDays; ++day) challengeStates[day] = settings::getInt(progressKey(day)) == 1;
}

void DailyChallengeManager::SaveProgress() const {
    for (int day = 0; day < totalDays; ++day) settings::setInt(progressKey(day), challengeStates[day]);
    settings::save();
}

int DailyChallengeManager::GetDaysSinceStart() const {
    return useDebugDay ? debugDay - 1 : clock::today().daysSince(startDate);
}

void DailyChallengeManager::InitializeButtons() {
    // The first day is open at once: 0 days since the start open 1 challenge, 3 open 4, 25 are
    // held at 10, and a clock set back before the start still leaves 1.
    const int openDays = std::clamp(GetDaysSinceStart() + 1, 1, totalDays);
    std::optional<int> suggested;
    for (int day = 0; day < totalDays; ++day) {
        Button& button = *dailyChallengeButtons[day];
        const bool open = day < openDays;
        const bool waiting = open && !challengeStates[day];
        button.object().child(buttonNameUnplayed).setActive(waiting);
        button.object().child(buttonNamePlayed).setActive(challengeStates[day]);
        button.object().child(lockedHudName).setActive(!open);
        button.object().child(outlineName).setActive(false);
        // This runs again after each choice, so the old handlers must go or one click would act
        // twice.
        button.clicked.clear();
        if (open) {
            button.onClick(*this, &DailyChallengeManager::OnChallengeSelected, day);
        } else {
            button.onClick(*this, &DailyChallengeManager::PlayLockedSound);
        }
        // The last waiting day wins: with four open and indexes 0 and 3 played, index 2 is
        // outlined.
        if (waiting) suggested = day;
    }
    hideDot();
    if (!suggested) return;
    HighlightSelectedButton(*suggested);
    StartNotificationPulse();
}

void DailyChallengeManager::HighlightSelectedButton(int dayIndex) {
    dailyChallengeButtons[dayIndex]->object().child(outlineName).setActive(true);
}

void DailyChallengeManager::StartNotificationPulse() {
    if (!notificationDot) return;
    tween::kill(notificationDot);
    notificationDot->object().setScale(1).setActive(true);
    tween::scale(notificationDot, 1.4f, 0.7f).loops(8, Loop::Yoyo).ease(Ease::InBack);
}

void DailyChallengeManager::hideDot() {
    if (notificationDot) notificationDot->object().setActive(false);
}

// The challenge counts as played as soon as it is chosen, whatever comes of the level.
void DailyChallengeManager::OnChallengeSelected(int dayIndex) {
    playEffect(&GameSoundSFX::toggleBtnSound);
    playClick();
    challengeStates.at(dayIndex) = true;
    settings::setInt(hasPlayedTodayKey, 1);
    SaveProgress();
    InitializeButtons();
    StartChallenge(dayIndex + 1);
}

void DailyChallengeManager::StartChallenge(int challengeNumber) {
    dailyChallengeNum = challengeNumber;
    AppConstants->isHardLevel = true;
    // Redrawing the buttons may have started the dot again for another waiting day.
    hideDot();
    VirevuvGameManager::Instance->LoadHardLevel(challengeNumber);
    UiManager::instance->CloseDailyRewardPanel();
}

void DailyChallengeManager::PlayLockedSound() {
    playEffect(&GameSoundSFX::failSound);
    MobileToast::Show("This challenge is locked. Come back tomorrow!", true);
}

} // namespace fb::vir_evuv
