#pragma once

#include "shell/ui/dialogue_base_class.hpp"

#include <cstdint>

namespace fb {

/// The popup behind the back key. It can open over a game's own popup, so when it is hidden it leaves
/// `IsDialogueOpened` as it found it.
class ExitPanel : public DialogueBaseClass {
public:
    void ExitYesButton();
    /// Leaves the time scale as it is.
    void HideExitPanel();

private:
    void onEnable() override;
    void onDisable() override;

    bool openedOverPopup_ = false;
    bool mrecWasShowing_ = false;
    std::uint64_t mrecRequestsWhenHidden_ = 0;
};

/// For a game's own quit button.
class QuitApplication : public Component {
public:
    void DoQuitGame();
};

/// Hides its object anywhere but in the hub.
class DisableRateusPanal : public Component {
    void update() override;
};

} // namespace fb
