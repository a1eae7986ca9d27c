/*
 * Keeps the three switches for sound, music and vibration in step between the settings store, the
 * knobs and the copies held by other objects. A press flips the stored value first and then runs
 * the matching read method, which derives everything else from the store, so the store is the one
 * source of truth. start() runs the same read methods after a short delay, which places the knobs
 * for the first time. Events are reported last and describe the new state.
 */
#include "shell/hub/settings_ui.hpp"

#include "engine/settings/settings.hpp"
#include "engine/tween/tween.hpp"
#include "monetization/monetization.hpp"
#include "platform/device.hpp"
#include "shell/flow/game_hooks.hpp"
#include "shell/flow/game_manager.hpp"
#include "shell/flow/vibration.hpp"
#include "shell/util/feedback.hpp"
#include "shell/util/setting_keys.hpp"

namespace fb {
namespace {

using shell::musicKey;
using shell::soundKey;
using shell::vibrationKey;

constexpr float readDelay = 0.02f;
constexpr float knobSeconds = 0.15f;

// The store holds "off" rather than "on": 0 means on, and any other value off.
bool isOff(const char* key) {
    return settings::getInt(key) != 0;
}

void flip(const char* key) {
    // Normalises as it flips: 0 becomes 1, while 1 or any other nonzero value becomes 0.
    settings::setInt(key, isOff(key) ? 0 : 1);
}

void report(const std::string& subject, const std::string& step) {
    sendGameEvent(subject, step);
    FirebaseInitialize::LogEventGame(subject + "_" + step);
}

void reportSwitch(const std::string& subject, const char* key) {
    report(subject, isOff(key) ? "Off" : "On");
}

// The index is 0 for on and 1 for off, so the result of isOff() can be passed straight in. Markers
// serve as positions only and are hidden; at() throws for other indices.
void moveKnob(const Ref<Object>& knob, const SettingsUI::Markers& markers, int index) {
    for (const Ref<Object>& marker : markers) marker->setActive(false);
    tween::anchoredMoveX(knob, markers.at(index)->rect().anchoredPosition().x, knobSeconds).ease(Ease::Linear);
}

} // namespace

void SettingsUI::start() {
    after(readDelay, &SettingsUI::readAll);
}

void SettingsUI::readAll() {
    readSound();
    readMusic();
    readVibration();
}

void SettingsUI::readSound() {
    // Like the store, both copies are true when sound is off. Music follows the same rule.
    AppConstants->isSound = isOff(soundKey);
    GameManager::Instance->Sound = isOff(soundKey);
    SoundOn(isOff(soundKey));
    SoundManager::Instance->AudioSoundOfOn();
}

void SettingsUI::readMusic() {
    AppConstants->isMusic = isOff(musicKey);
    GameManager::Instance->Music = isOff(musicKey);
    MusicOn(isOff(musicKey));
    SoundManager::Instance->AudioMusicOfOn();
}

void SettingsUI::readVibration() {
    // This copy runs the other way from its neighbours and is true when vibration is on, while the
    // manager's Vibration is 0 when on.
    AppConstants->isHaptic = !isOff(vibrationKey);
    GameManager::Instance->Vibration = isOff(vibrationKey);
    Vibration(isOff(vibrationKey));
}

void SettingsUI::onSoundButton() {
    flip(soundKey);
    readSound();
    // Told after readSound(), when the store and the copies already hold the new state.
    gameHooks->soundSwitched();
    shell::click();
    reportSwitch("Sound", soundKey);
}

void SettingsUI::onMusicButton() {
    flip(musicKey);
    readMusic();
    shell::click();
    reportSwitch("BgMusic", musicKey);
}

void SettingsUI::onVibButton() {
    flip(vibrationKey);
    readVibration();
    shell::popWhateverTheSetting();
    reportSwitch("vibration", vibrationKey);
}

void SettingsUI::SoundOn(int indux) {
    moveKnob(SoundDotRect, Soundo, indux);
}

void SettingsUI::MusicOn(int indux) {
    moveKnob(MusicDotRect, MusicO, indux);
}

void SettingsUI::Vibration(int indux) {
    moveKnob(VibrationDotRect, Virabrtiono, indux);
}

void SettingsUI::SettingPanalOn() {
    shell::click();
    report("SettingPanal", "Open");
    settingPanal->setActive(true);
}

void SettingsUI::onBackButton() {
    shell::click();
    onExit();
}

// Closes the panel without a click sound, which onBackButton() adds for the button.
void SettingsUI::onExit() {
    MonetizationServices::Ads::HideMrec();
    report("SettingPanal", "Close");
    settingPanal->setActive(false);
}

void SettingsUI::PrivacyPolicyFun() {
    shell::click();
    platform::device().openAddress(PrivacyPolicy);
}

} // namespace fb
