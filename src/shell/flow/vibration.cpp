// The overlay's vibrations.
#include "platform/device.hpp"
#include "shell/flow/game_manager.hpp"
#include "shell/flow/game_ui_controller.hpp"

namespace fb {

using platform::Haptic;
using platform::vibration;

void GameUiController::playVibrate() {
    if (GameManager::Instance->Vibration == 0) vibration().play(Haptic::Default);
}

void GameUiController::TapVibrate() {
    vibration().play(Haptic::Tap);
}

void GameUiController::TapVibrateCustom(int milliseconds) {
    vibration().vibrate(milliseconds);
}

void GameUiController::TapVibratePattern() {
    constexpr int buzz[] = {40, 40, 40, 40};
    vibration().vibratePattern(buzz, true);
}

void GameUiController::TapCancelVibrate() {
    vibration().cancel();
}

void GameUiController::TapPopVibrate() {
    vibration().play(Haptic::Pop);
}

void GameUiController::TapPeekVibrate() {
    vibration().play(Haptic::Peek);
}

void GameUiController::TapNopeVibrate() {
    vibration().play(Haptic::Nope);
}

} // namespace fb
