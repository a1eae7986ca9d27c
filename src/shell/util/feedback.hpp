#pragma once

#include "platform/device.hpp"
#include "shell/audio/sound_manager.hpp"
#include "shell/flow/game_ui_controller.hpp"
#include "tuning/app_constants.hpp"

/// How a press is answered: the shell's click, and the buzzes that follow the player's vibration setting.
namespace fb::shell {

/// A buzz of a given length, unless the player has switched vibration off.
inline void vibrateIfAllowed(int milliseconds) {
    if (AppConstants->isHaptic) GameUiController::Ins->TapVibrateCustom(milliseconds);
}

/// A haptic pattern, unless the player has switched vibration off.
inline void hapticIfAllowed(platform::Haptic pattern) {
    if (AppConstants->isHaptic) platform::vibration().play(pattern);
}

inline void click() {
    SoundManager::Instance->PlayButtonClickSound();
}

inline void clickAndBuzz() {
    constexpr int buzzMilliseconds = 20;
    click();
    GameUiController::Ins->TapVibrateCustom(buzzMilliseconds);
}

} // namespace fb::shell
