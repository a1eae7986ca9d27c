/*
 * settingsBtnFun folds a panel, and three toggle handlers pass a Switch to flip, which inverts the
 * flag, stores it and lets show scale in the matching button. start uses show too, to draw the
 * stored state. A stored 1 means off, the same sense as the flags.
 */
#include "modes/zorb/shell/settings_drop_down.hpp"

#include "engine/settings/settings.hpp"
#include "engine/tween/tween.hpp"
#include "modes/zorb/gameplay/mode_state.hpp"
#include "modes/zorb/shell/sounds_manager.hpp"
#include "modes/zorb/shell/ui_controller.hpp"

namespace fb::zorb {
namespace {

constexpr char group[] = "Settings";
constexpr float foldTime = 0.3f;

} // namespace

void settingsBtnScript::awake() {
    registerFirst(instance, *this);
}

void settingsBtnScript::start() {
    for (const Switch& toggle : {vibration(), sound(), music()}) {
        this->*toggle.isOff = settings::getInt(toggle.key) == 1;
        run(show(toggle, false));
    }
}

settingsBtnScript::Switch settingsBtnScript::vibration() const {
    return {keys::vibration, "Vibration", vib_on, vib_off, &settingsBtnScript::isVib};
}

settingsBtnScript::Switch settingsBtnScript::sound() const {
    return {keys::sound, "Sound", sound_on, sound_off, &settingsBtnScript::isSound};
}

settingsBtnScript::Switch settingsBtnScript::music() const {
    return {keys::music, "Music", music_on, music_off, &settingsBtnScript::isMusic};
}

void settingsBtnScript::settingsBtnFun(Ref<Button> button) {
    playClick();
    button->setEnabled(false);
    isSettingsOpen = !isSettingsOpen;
    tween::localRotate(button, isSettingsOpen ? 180 : 0, foldTime, Turn::Full).ease(Ease::Linear);
    report(group, isSettingsOpen ? "Opened" : "Closed");
    // Folding flattens y and z but keeps x at 1. The button stays disabled until this tween ends,
    // so a second tap cannot start an opposing one halfway.
    tween::scale(settingsDropDown, isSettingsOpen ? Vec3{1} : Vec3{1, 0, 0}, foldTime)
        .ease(Ease::Linear)
        .onComplete(button, &Button::setEnabled, true);
    const float pencilsY = isSettingsOpen ? pencilsWhenOpen : pencilsWhenClosed;
    tween::localMoveY(UI_Controller::instance->pencils_btn, pencilsY, foldTime).ease(Ease::Linear);
}

void settingsBtnScript::vibration_btn_fun() {
    flip(vibration());
    playClick();
}

void settingsBtnScript::sound_btn_fun() {
    flip(sound());
    playClick();
}

void settingsBtnScript::music_btn_fun() {
    // Each of the two does something only while the stored setting is on.
    ZorbSoundsManager::instance->stopTheBgMusic();
    // Turning off, the stop above fades the music before 1 is stored, and the play below returns
    // at once. Turning on, the stop does nothing, 0 is stored and the play starts the music.
    flip(music());
    ZorbSoundsManager::instance->play_music_bg();
    playClick();
}

void settingsBtnScript::flip(const Switch& toggle) {
    // Both buttons stay disabled until show has finished, so a toggle cannot be flipped again
    // while its button scales in.
    toggle.on->setEnabled(false);
    toggle.off->setEnabled(false);
    isSettingsOpen = false;
    bool& isOff = this->*toggle.isOff;
    isOff = !isOff;
    report(group, toggle.name + std::string(isOff ? "_Off" : "_On"));
    settings::setInt(toggle.key, isOff);
    run(show(toggle, true));
}

// The Switch is taken by value because flip holds only a reference to a temporary, which is gone
// by the time this coroutine resumes after co_await.
Routine settingsBtnScript::show(Switch toggle, bool reopens) {
    const bool isOff = this->*toggle.isOff;
    toggle.on->object().setActive(!isOff).setScale(0);
    toggle.off->object().setActive(isOff).setScale(0);
    co_await tween::scale(isOff ? toggle.off : toggle.on, 1, 0.5f).ease(Ease::OutBack);
    toggle.on->setEnabled(true);
    toggle.off->setEnabled(true);
    if (reopens) isSettingsOpen = true;
}

void settingsBtnScript::isAnyButtonDown_press_fun() {
    UI_Controller::instance->isAnyButtonDown_press_fun();
}

void settingsBtnScript::isAnyButtonDown_release_fun() {
    UI_Controller::instance->isAnyButtonDown_release_fun();
}

} // namespace fb::zorb
