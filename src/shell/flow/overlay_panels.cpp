#include "shell/flow/overlay_panels.hpp"

#include "engine/core/lifecycle.hpp"
#include "engine/core/scene.hpp"
#include "monetization/app/services.hpp"
#include "monetization/runtime.hpp"
#include "shell/flow/scene_names.hpp"
#include "tuning/app_constants.hpp"

#include <utility>

namespace fb {

// A medium rectangle takes the touches where it lies, so it would cover the panel's buttons with time stopped and
// leave the player no way on. It steps aside while the panel is open, and comes back unless someone else has shown
// or hidden one meanwhile.
void ExitPanel::onEnable() {
    openedOverPopup_ = AppConstants->IsDialogueOpened;
    mrecWasShowing_ = AdsManager::MRecStatus();
    if (mrecWasShowing_) MonetizationServices::Ads::HideMrec();
    mrecRequestsWhenHidden_ = AdsManager::MRecRequests();
    DialogueBaseClass::onEnable();
}

void ExitPanel::onDisable() {
    AppConstants->IsDialogueOpened = openedOverPopup_;
    if (std::exchange(mrecWasShowing_, false) && AdsManager::MRecRequests() == mrecRequestsWhenHidden_) {
        MonetizationServices::Ads::ShowMrec(AdsManager::StorePosition());
    }
}

void ExitPanel::ExitYesButton() {
    lifecycle::requestQuit();
}

void ExitPanel::HideExitPanel() {
    object().setActive(false);
}

void QuitApplication::DoQuitGame() {
    lifecycle::requestQuit();
}

void DisableRateusPanal::update() {
    if (scenes::activeName() != shell::hubScene) object().setActive(false);
}

} // namespace fb
