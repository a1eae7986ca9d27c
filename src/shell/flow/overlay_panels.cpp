#include "shell/flow/overlay_panels.hpp"

#include "engine/core/lifecycle.hpp"
#include "engine/core/scene.hpp"
#include "shell/flow/scene_names.hpp"
#include "tuning/app_constants.hpp"

namespace fb {

void ExitPanel::onEnable() {
    openedOverPopup_ = AppConstants->IsDialogueOpened;
    DialogueBaseClass::onEnable();
}

void ExitPanel::onDisable() {
    AppConstants->IsDialogueOpened = openedOverPopup_;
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
