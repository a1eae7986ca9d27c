// The overlay's vibrations. Each of them follows the player's vibration switch; a cancel always goes through, so that
// a pattern started before the switch went off can still be stopped.
#include "shell/flow/vibration.hpp"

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

bool vibrationIsOn() {
    return GameManager::Instance->Vibration == 0;
}

} // namespace

void shell::popWhateverTheSetting() {
    vibration().vibrate(popMilliseconds);
}

void GameUiController::playVibrate() {
    if (vibrationIsOn()) vibration().play(Haptic::Default);
}

void GameUiController::TapVibrate() {
    if (vibrationIsOn()) vibration().play(Haptic::Tap);
}

void GameUiController::TapVibrateCustom(int milliseconds) {
    if (vibrationIsOn()) vibration().vibrate(milliseconds);
}

void GameUiController::TapVibratePattern() {
    constexpr int buzz[] = {40, 40, 40, 40};
    if (vibrationIsOn()) vibration().vibratePattern(buzz, true);
}

void GameUiController::TapCancelVibrate() {
    vibration().cancel();
}

void GameUiController::TapPopVibrate() {
    if (vibrationIsOn()) shell::popWhateverTheSetting();
}

void GameUiController::TapPeekVibrate() {
    if (vibrationIsOn()) vibration().vibrate(peekMilliseconds);
}

void GameUiController::TapNopeVibrate() {
    if (vibrationIsOn()) vibration().vibratePattern(nopeBuzz, false);
}

} // namespace fb
