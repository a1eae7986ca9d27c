/*
 * Holds what the popups do when they open, when a button is pressed and when they close. The
 * tutorial has two ways out, a faded one and an instant one, and both go through `finishFirstRun`
 * and `hide`. The others add a small effect of their own and leave the rest to
 * `DialogueBaseClass`.
 */
#include "games/line_puzzles/vir_evuv/popups.hpp"

#include "engine/settings/settings.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"
#include "games/line_puzzles/vir_evuv/daily_challenges.hpp"
#include "games/line_puzzles/vir_evuv/game_manager.hpp"
#include "games/line_puzzles/vir_evuv/hint.hpp"
#include "games/line_puzzles/vir_evuv/housekeeping.hpp"
#include "games/line_puzzles/vir_evuv/level_map.hpp"
#include "games/line_puzzles/vir_evuv/lives.hpp"
#include "games/line_puzzles/vir_evuv/sound_manager.hpp"
#include "shell/shell.hpp"

namespace fb::vir_evuv {

void TutorialPopUp::onEnable() {
    StartTutorial();
    DialogueBaseClass::onEnable();
    // With this setting on, a player who has not finished the tutorial skips it: it closes at
    // once, yet the first run still counts as done.
    if (AppConstants->ShowHintAdToturialVirEvuvGame && settings::getInt(tutorialDoneKey) == 0) AferToturials();
}

void TutorialPopUp::OpenPanel() {
    DialogueBaseClass::OpenPanel();
    after(0.3f, &TutorialPopUp::StartTutorial);
}

void TutorialPopUp::StartTutorial() {
    hintIndicationScript->object().setActive(true);
}

void TutorialPopUp::GotItBtn() {
    myAnimatorScript->ClosePanel(callback(*this, &TutorialPopUp::ClosePanalAferToturials));
}

void TutorialPopUp::ClosePanalAferToturials() {
    finishFirstRun();
    hintIndicationScript->StopHintFollowing();
    playLightHaptic();
    playClick();
    tween::fade(mainCanvasGroup, 0, panelOutDur).onComplete(*this, &TutorialPopUp::hide);
}

void TutorialPopUp::AferToturials() {
    finishFirstRun();
    hintIndicationScript->StopHintFollowing();
    // A fade still running on the group would go on changing the alpha that is set next.
    tween::killOnly(mainCanvasGroup);
    mainCanvasGroup->setAlpha(0);
    hide();
}

void TutorialPopUp::finishFirstRun() {
    // The stored flag makes this a one-time step. It is set last, so both `Init` calls still run
    // while it reads 0.
    if (settings::getInt(tutorialDoneKey) != 0) return;
    if (FirstAdLaunchTimer::instance) FirstAdLaunchTimer::instance->StartTimer();
    if (LevelSelectionManager::instance) LevelSelectionManager::instance->Init();
    if (DailyChallengeManager::instance) DailyChallengeManager::instance->Init();
    settings::setInt(tutorialDoneKey, 1);
}

void TutorialPopUp::hide() {
    AppConstants->IsDialogueOpened = false;
    panelParent->setActive(false);
}

void RatePopUp::lightStars(int count) {
    // With a count of 3, stars 0 to 2 light up and the rest go dark; 0 darkens them all.
    for (int star = 0; star < std::ssize(rateBtns); ++star) {
        tween::fade(rateBtns[star], star < count ? 1 : 0, star < count ? 0.5f : 0.3f);
    }
}

void RatePopUp::RateBtn(int rateIndex) {
    // Four or five stars ask for the store's review. The panel then waits 0.5 seconds, as long as
    // the stars take to light up.
    const bool pleased = rateIndex > 3;
    lightStars(rateIndex);
    if (pleased) InAppReview::Instance->ShowInGameRating();
    after(pleased ? 0.5f : 0.3f, &RatePopUp::CrossBtn);
    settings::setInt("IsRated", 1);
    playClick();
}

void HintPopUp::WatchAdToGetHint() {
    Delegates->OnHintShown();
    close();
}

void HintPopUp::ClosePanel(Action) {
    playClick();
    close();
}

void OutOfLivesPanel::OpenPanel() {
    DialogueBaseClass::OpenPanel();
    // A tween left from an earlier opening would compete with the new one. The button starts to
    // grow after two seconds and needs two more to reach full size.
    tween::killOnly(nothanksBtn);
    tween::scale(nothanksBtn, 1, 2).from(0.f).delay(2).ease(Ease::OutBack);
}

void OutOfLivesPanel::getLives() {
    // The refill is passed on as the closing action. It also lifts the failed mark, so that
    // touches count again.
    ClosePanel(callback(PlayerHealthManager::instance, &PlayerHealthManager::ResetLifeIcons));
}

} // namespace fb::vir_evuv
