// The overlay's rate-us prompt.
#include "engine/animation/animation.hpp"
#include "engine/settings/settings.hpp"
#include "engine/ui/screen_change.hpp"
#include "monetization/monetization.hpp"
#include "shell/flow/game_manager.hpp"
#include "shell/flow/game_ui_controller.hpp"
#include "shell/flow/in_app_review.hpp"
#include "shell/flow/scene_names.hpp"
#include "shell/util/feedback.hpp"

namespace fb {
namespace {

constexpr char askedEarlyKey[] = "AferFirstGameback";
constexpr int visitsBeforeFirstPrompt = 2;
constexpr int visitsBetweenPrompts = 5;
// Counted from 0, so a tap on the fourth star or a later one leads to the store's review.
constexpr int firstHappyStar = 3;
constexpr float starInterval = 0.15f;
constexpr float lingerSeconds = 0.5f;

} // namespace

void GameUiController::showRateUsFromStart() {
    GameManager& manager = *GameManager::Instance;
    // Leaving here keeps the visit count, so a prompt that is due is only put off.
    if (manager.LoadingScreen->activeSelf() || manager.LoadingWhenAds->activeSelf() || manager.CanPanalOn) return;
    RateUspanalOpen = false;

    const int visits = manager.RateusCountToShow;
    // Below 2 visits nothing shows; from 2 to 4 the prompt shows once, guarded by the stored key;
    // from 5 on it shows whenever the count gets there. A first prompt at 2 resets the count, so
    // the next one waits for 5.
    if (visits < visitsBetweenPrompts) {
        if (visits < visitsBeforeFirstPrompt || settings::getInt(askedEarlyKey) != 0) return;
        settings::setInt(askedEarlyKey, 1);
    }
    manager.RateusCountToShow = 0;
    showRateus();
}

void GameUiController::showRateus() {
    if (settings::getInt(InAppReview::ratedKey) != 0) return;
    RateUspanalOpen = true;
    showRateUsPanal();
}

void GameUiController::showRateUsPanal() {
    for (const Ref<Animator>& star : Anim) {
        // Each star ends up invisible with its animator off, so that `rate` can light it just by
        // enabling the animator.
        star->reset();
        star->setEnabled(false);
        star->object().setScale(0);
    }
    if (GameManager::Instance->SceneName == shell::hubScene) RateUsPanal->setActive(true);
}

void GameUiController::ShowRateGameFun(int callingintux) {
    shell::click();
    // The stars light up one by one and the panel closes after them: one rating a prompt.
    ui::changeScreenFor(starInterval * static_cast<float>(std::max(callingintux, 0)) + lingerSeconds);
    run(rate(callingintux));
}

Routine GameUiController::rate(int star) {
    MonetizationServices::Analytics::SendEvent(AnalyticsType::Extras, {"Rate", std::to_string(star)});
    // Star 2 lights 0, 1 and 2 with two pauses between them; the first lights at once.
    for (int lit = 0; lit <= star; ++lit) {
        if (lit > 0) co_await seconds(starInterval);
        Anim.at(lit)->setEnabled(true);
    }
    co_await seconds(lingerSeconds);
    RateUsPanal->setActive(false);
    if (star >= firstHappyStar) InAppReview::Instance->ShowInGameRating();
}

void GameUiController::RateusClose() {
    shell::click();
    RateUsPanal->setActive(false);
}

} // namespace fb
