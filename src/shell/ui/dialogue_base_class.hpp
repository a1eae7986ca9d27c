#pragma once

#include "engine/core/object.hpp"
#include "shell/forward.hpp"

namespace fb {

class ButtonAnimator;

/// The base of popups. Activating the object opens the popup, with a fade and a haptic, and `IsDialogueOpened` is set
/// until it has closed. A subclass that overrides `awake` or `onEnable` calls the base's, and one that overrides a
/// single `ClosePanel` keeps the other with `using DialogueBaseClass::ClosePanel;`.
class DialogueBaseClass : public Component {
public:
    virtual void OpenPanel();
    virtual void ClosePanel();
    /// Pops the buttons of `myAnimatorScript` out first. `OnComplete` runs just before the panel is hidden.
    virtual void ClosePanel(Action OnComplete);
    /// `ClosePanel()` under a name that is not overloaded, for binding to a button.
    void close() { ClosePanel(); }
    void ResetDialogueValues();

    /// What is hidden on closing; this object if left empty.
    Ref<Object> panelParent;
    /// The visible box, and its scale when the popup woke.
    Ref<Object> panelUI;
    Vec2 maxScale{1};
    /// If left empty it is the group of `panelParent`, which then starts out transparent.
    Ref<CanvasGroup> mainCanvasGroup;
    Ref<ButtonAnimator> myAnimatorScript;
    float panelInDur = 0.2f;
    float panelOutDur = 0.06f;

protected:
    void awake() override;
    void onEnable() override;

private:
    void fadeOut(Action beforeHiding);
};

} // namespace fb
