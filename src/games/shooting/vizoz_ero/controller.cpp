/*
 * Turns the first touch into spraying and aiming. A touch that begins starts the effects, its
 * moves turn the gun, and lifting or losing it stops them, with isDragging linking these steps
 * from frame to frame.
 */
#include "games/shooting/vizoz_ero/controller.hpp"

#include "engine/core/clock.hpp"
#include "engine/input/input.hpp"
#include "kit/effects.hpp"
#include "monetization/monetization.hpp"
#include "shell/flow/game_manager.hpp"
#include "shell/flow/game_ui_controller.hpp"

namespace fb::vizoz_ero {
namespace {

constexpr int buzzMilliseconds = 35;

} // namespace

void VizozEroController::update() {
    if (input::touches().empty()) {
        // The finger may have lifted while an advertisement had the screen.
        if (isDragging) stopSpraying();
        return;
    }
    const input::Touch& touch = input::touches().front();
    if (touch.phase == input::Phase::Began) {
        lastInputPosition = touch.position;
        startSpraying();
    } else if (touch.lifted()) {
        stopSpraying();
    } else if (touch.phase == input::Phase::Moved && isDragging) {
        turn(touch.position - lastInputPosition);
        lastInputPosition = touch.position;
    }
}

void VizozEroController::turn(Vec2 drag) {
    // Sideways drag changes yaw and vertical drag changes pitch, with its sign flipped. At speed
    // 100, 10 pixels sideways in a 0.02 second frame add 10 * 100 * 0.02 = 20 degrees, before the
    // clamp.
    const Vec2 turned = currentRotation + Vec2{-drag.y, drag.x} * rotationSpeed * clock::delta();
    currentRotation = {std::clamp(turned.x, xClamp.x, xClamp.y), std::clamp(turned.y, yClamp.x, yClamp.y)};
    vizozEro->setLocalEuler({currentRotation, 0});
}

void VizozEroController::startSpraying() {
    isDragging = true;
    ParicleMoney->play();
    ParicleMoney2->play();
    recoil->setBool("spraying", true);
    // For both settings 0 means switched on.
    if (GameManager::Instance->Sound == 0) AudioSourceSound->play();
    if (GameManager::Instance->Vibration == 0) GameUiController::Ins->TapVibrateCustom(buzzMilliseconds);
}

void VizozEroController::stopSpraying() {
    isDragging = false;
    ParicleMoney->stop();
    ParicleMoney2->stop();
    recoil->setBool("spraying", false);
    AudioSourceSound->stop();
}

void VizozEroController::ChangeGuns(int shape) {
    // Coins belong to the last shape only, which is number 4 of 0 to 4.
    ParicleMoney2->object().setActive(shape == shapeCount - 1);
    if (shape >= 0 && shape < shapeCount) {
        MyGuns->setEnabled(shape == 0);
        // GunsHolds begins with shape 1, so shape 3 shows entry 2 and shape 0 shows none of them.
        for (int i = 0; i < std::ssize(GunsHolds); ++i) GunsHolds[i]->setActive(i + 1 == shape);
        ParicleMoney->options.rate = sprayRates[shape];
        ParicleMoney2->options.rate = sprayRates[shape];
        kit::bump(vizozEro);
    }
    sendGameEvent(currentGameType(), "Shape" + std::to_string(shape));
}

} // namespace fb::vizoz_ero
