#pragma once

#include "engine/core/object.hpp"

namespace fb::grid_clear {

inline constexpr auto basicHelpShownKey = "isBasicHelpShown";

inline constexpr auto handHelpScreen = "Help-Classic";
inline constexpr auto bombHelpScreen = "Help-Bomb-Mode";
inline constexpr auto advanceHelpScreen = "Help-Advance-Mode";

/// Sits on the play screen for as long as some help is showing.
class InGameHelp : public Component {
public:
    /// Whichever help the mode has.
    void StartHelp();
    void ShowBasicHelp();
    void StopHelp();

    Ref<Object> helpObject;
};

/// The hand that goes to and fro between the first shape and the board.
class HelpClassic : public Component {
public:
    void StartHelp();
    Routine AnimateInLoop();

    Ref<Object> handImage;
    Vec2 firstPosition{0};
    Vec2 secondPosition{0};

private:
    void start() override;
};

/// A card that explains a mode, and is followed by the hand.
class HelpPopup : public Component {
public:
    void OnCloseButtonPressed();

private:
    void onDisable() override;
};

} // namespace fb::grid_clear
