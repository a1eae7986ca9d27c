/*
 * Turns a press of the rocker into a new isPressed, then brings sound, vibration, shown objects,
 * picture and count into line with it.
 */
#include "games/toys/light_bulb/lighting_blub_scripts.hpp"

#include "kit/effects.hpp"
#include "shell/shell.hpp"

namespace fb::light_bulb {

void LightingBlubScripts::BulbBtnClickFunction() {
    // Leaving before the flip keeps isPressed, the visible state and the count in step while
    // StopPlay holds.
    if (GameManager::Instance->StopPlay) return;
    isPressed = !isPressed;
    if (isPressed) {
        SoundManager::Instance->PlayBlubOnSound();
    } else {
        SoundManager::Instance->PlayBlubOfSound();
    }
    GameUiController::Ins->TapVibrateCustom(isPressed ? 60 : 55);
    for (const Ref<Object>& lit : {OnBtn, Particle, lightObj}) lit->setActive(isPressed);
    for (const Ref<Object>& unlit : {OffBtn, Dark}) unlit->setActive(!isPressed);
    BulbImg->setSprite(BulbOnOf[isPressed ? 0 : 1]);
    CounterText->setNumber(++Counter);
    kit::bump(CounterText);
    kit::bump(BulbImg, 0.04f);
}

void LightingBlubScripts::LightChangeBtnFun(int) {
    SoundManager::Instance->PlayBlubOfSound();
}

} // namespace fb::light_bulb
