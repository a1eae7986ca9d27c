/*
 * Flips the shared switches in `AppConstants` and animates the matching row to its new state. The
 * builder makes the popup with three switch rows and hands each row's knob and grey track to the
 * component, where the click handlers find them. Each handler writes the flag first and then reads
 * it back, so the row shows the new value.
 */
#include "shell/ui/settings_panel.hpp"

#include "engine/tween/tween.hpp"
#include "engine/ui/ui.hpp"
#include "shell/ui/switch_row.hpp"
#include "tuning/app_constants.hpp"

namespace fb {

using shell::SwitchRow;

void SettingsPanel::OnHapticBtnClick() {
    AppConstants->isHaptic = !AppConstants->isHaptic;
    show(AppConstants->isHaptic, hapticToggleKnob, hapticOffImg);
}

void SettingsPanel::OnSoundFxBtnClick() {
    AppConstants->isSound = !AppConstants->isSound;
    // The flag is true for off, so it is negated: a flip from true to false passes `on` as true,
    // and the knob slides to `onX`. Music works the same way, while the haptic flag is passed as
    // it is.
    show(!AppConstants->isSound, soundToggleKnob, soundOffImg);
}

void SettingsPanel::OnMusicFxBtnClick() {
    AppConstants->isMusic = !AppConstants->isMusic;
    show(!AppConstants->isMusic, musicToggleKnob, musicOffImg);
}

// For off, the knob goes to -84 and the grey track fades to 1, covering the coloured one. Both
// take `duration`, so they finish together.
void SettingsPanel::show(bool on, const Ref<Object>& knob, const Ref<Image>& offImage) const {
    tween::localMoveX(knob, on ? SwitchRow::onX : SwitchRow::offX, duration);
    tween::fade(offImage, on ? 0 : 1, duration);
}

SettingsPanel& addSettingsPanel(ObjectArg canvas) {
    auto panel = kit::panel(canvas, "SettingsPanel", {.title = "Settings", .hue = kit::violet});
    auto& popup = panel.object().add<SettingsPanel>();
    popup.panelUI = panel.card();

    // The two fields are taken by reference, so that the assignments reach the popup's own
    // members, which the click handler animates.
    const auto wire = [&popup](SwitchRow row, auto onClick, Ref<Object>& knob, Ref<Image>& offImage) {
        row.button.onClick(popup, onClick);
        knob = row.knob;
        offImage = row.offTrack;
    };
    wire(shell::addSwitchRow(panel, "Sound", "kit/sound", kit::sky), &SettingsPanel::OnSoundFxBtnClick,
         popup.soundToggleKnob, popup.soundOffImg);
    wire(shell::addSwitchRow(panel, "Music", "kit/music", kit::coral), &SettingsPanel::OnMusicFxBtnClick,
         popup.musicToggleKnob, popup.musicOffImg);
    wire(shell::addSwitchRow(panel, "Vibration", "kit/vibrate", kit::amber), &SettingsPanel::OnHapticBtnClick,
         popup.hapticToggleKnob, popup.hapticOffImg);
    panel.closeButton().onClick(popup, &SettingsPanel::close);
    return popup;
}

} // namespace fb
