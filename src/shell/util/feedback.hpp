#pragma once

#include "shell/audio/sound_manager.hpp"
#include "shell/flow/game_ui_controller.hpp"

/// How the shell's own buttons answer a press.
namespace fb::shell {

inline void click() {
    SoundManager::Instance->PlayButtonClickSound();
}

inline void clickAndBuzz() {
    constexpr int buzzMilliseconds = 20;
    click();
    GameUiController::Ins->TapVibrateCustom(buzzMilliseconds);
}

} // namespace fb::shell
