// The overlay's vibrations.
#include "platform/device.hpp"
#include "shell/flow/game_manager.hpp"
#include "shell/flow/game_ui_controller.hpp"

namespace fb {
namespace {

using platform::Haptic;
using platform::vibration;

// The short haptics have fixed lengths, so that they feel the same on every motor.
constexpr int popMilliseconds = 50;
constexpr int peekMilliseconds = 100;
constexpr int nopeBuzz[] = {0, 50, 50, 50};

} // namespace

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
    vibration().vibrate(popMilliseconds);
}

void GameUiController::TapPeekVibrate() {
    vibration().vibrate(peekMilliseconds);
}

void GameUiController::TapNopeVibrate() {
    vibration().vibratePattern(nopeBuzz, false);
}

} // namespace fb
