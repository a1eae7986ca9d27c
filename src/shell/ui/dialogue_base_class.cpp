/*
 * Fades a dialogue in when its object is enabled and out when it closes. Both ways of closing end
 * in fadeOut, one directly and one after the buttons have popped out, and the object is
 * deactivated only once the fade is complete.
 */
#include "shell/ui/dialogue_base_class.hpp"

#include "engine/tween/tween.hpp"
#include "engine/ui/screen_change.hpp"
#include "engine/ui/ui.hpp"
#include "platform/device.hpp"
#include "shell/ui/button_animations.hpp"
#include "shell/util/feedback.hpp"
#include "tuning/app_constants.hpp"

namespace fb {
void DialogueBaseClass::awake() {
    if (panelUI) maxScale = panelUI->scale();
}

void DialogueBaseClass::onEnable() {
    ResetDialogueValues();
    OpenPanel();
}

void DialogueBaseClass::ResetDialogueValues() {
    if (!panelParent) panelParent = object();
    // A group that is already set keeps its alpha, so at most the first opening forces it to 0.
    if (mainCanvasGroup) return;
    mainCanvasGroup = panelParent->getOrAdd<CanvasGroup>();
    mainCanvasGroup->setAlpha(0);
}

void DialogueBaseClass::OpenPanel() {
    shell::hapticIfAllowed(platform::Haptic::Selection);
    AppConstants->IsDialogueOpened = true;
    // A closing that was cut short by the panel coming back is over.
    ui::endScreenChange(panelParent);
    ui::changeScreenFor(panelInDur, panelParent.get());
    // A fade-out still under way would otherwise go on to deactivate the panel that has just
    // opened.
    tween::killOnly(mainCanvasGroup);
    tween::fade(mainCanvasGroup, 1, panelInDur);
}

void DialogueBaseClass::ClosePanel() {
    fadeOut({});
}

void DialogueBaseClass::ClosePanel(Action OnComplete) {
    // Begun here so that the change also spans the pop-out, which needs myAnimatorScript to be
    // set.
    ui::beginScreenChange(panelParent);
    myAnimatorScript->ClosePanel(callback(*this, &DialogueBaseClass::fadeOut, std::move(OnComplete)));
}

void DialogueBaseClass::fadeOut(Action beforeHiding) {
    shell::hapticIfAllowed(platform::Haptic::LightImpact);
    ui::beginScreenChange(panelParent);
    tween::killOnly(mainCanvasGroup);
    tween::fade(mainCanvasGroup, 0, panelOutDur)
        .onComplete([panel = panelParent, beforeHiding = std::move(beforeHiding)] {
            // Runs while the panel is still active and IsDialogueOpened still true.
            if (beforeHiding) beforeHiding();
            AppConstants->IsDialogueOpened = false;
            if (panel) panel->setActive(false);
            ui::endScreenChange(panel);
        });
}

} // namespace fb
