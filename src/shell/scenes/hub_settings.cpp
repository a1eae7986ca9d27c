/*
 * Builds the settings panel of the hub and binds its controls to one SettingsUI component on the
 * canvas. Each switch row hands its knob and two marker boxes to that component, and its button to
 * one of the component's handlers. The shade of a track follows the position of the knob alone, so
 * the handlers need not tell it anything.
 */
#include "engine/ui/ui.hpp"
#include "monetization/runtime.hpp"
#include "shell/hub/settings_ui.hpp"
#include "shell/scenes/scenes.hpp"
#include "shell/ui/switch_row.hpp"

namespace fb::shell {
namespace {

/// Greys a switch's track as its knob slides towards off.
class TrackShade : public Component {
public:
    explicit TrackShade(Image& offTrack) : offTrack_(offTrack) {}

private:
    void lateUpdate() override {
        // Alpha is 0 with the knob at onX, 0.5 halfway and 1 at offX, whichever of the two lies
        // further left.
        offTrack_->setAlpha(inverseLerp(SwitchRow::onX, SwitchRow::offX, object().localPosition().x));
    }

    Ref<Image> offTrack_;
};

Button& wire(const SwitchRow& row, Ref<Object>& knob, SettingsUI::Markers& markers) {
    knob = row.knob;
    knob->add<TrackShade>(row.offTrack);
    // The markers are siblings of the knob, so their positions compare directly with its local
    // position.
    markers = {addBox(knob->parent(), "OnMarker", {.at = {SwitchRow::onX, 0}}),
               addBox(knob->parent(), "OffMarker", {.at = {SwitchRow::offX, 0}})};
    return row.button;
}

/// The settings' handlers play the click themselves.
Button& silenced(Button& button) {
    // Drops all handlers bound so far, so it has to run before the settings' own handler is added.
    button.clicked.clear();
    return button;
}

} // namespace

void addSettings(Object& canvas, Button& opener) {
    auto& settings = canvas.add<SettingsUI>();
    settings.PrivacyPolicy = monetization::configurations->privacy.PrivacyPolicyLink;
    opener.onClick(settings, &SettingsUI::SettingPanalOn);

    auto panel = kit::panel(canvas, "settingPanal", {.title = "Settings", .hue = kit::violet});
    settings.settingPanal = panel.object();
    wire(addSwitchRow(panel, "Sound", "kit/sound", kit::sky), settings.SoundDotRect, settings.Soundo)
        .onClick(settings, &SettingsUI::onSoundButton);
    wire(addSwitchRow(panel, "Music", "kit/music", kit::coral), settings.MusicDotRect, settings.MusicO)
        .onClick(settings, &SettingsUI::onMusicButton);
    wire(addSwitchRow(panel, "Vibration", "kit/vibrate", kit::amber), settings.VibrationDotRect, settings.Virabrtiono)
        .onClick(settings, &SettingsUI::onVibButton);
    silenced(panel.closeButton()).onClick(settings, &SettingsUI::onBackButton);

    // The consent link is only there where the law asks for it, and the other link then makes room.
    Object& links = panel.row("Links", 120);
    links.add<RowLayout>();
    const Place link{.size = {360, 120}};
    silenced(kit::textButton(links, "PrivacyPolicy", "Privacy policy", link))
        .onClick(settings, &SettingsUI::PrivacyPolicyFun);
    auto& consent = links.add<ConsentPreferencesButton>();
    // Not silenced, unlike the link above: its handler belongs to the consent component and not to
    // the settings.
    consent.buttonParent = kit::textButton(links, "ConsentPreferences", "Ad choices", link)
                               .onClick(consent, &ConsentPreferencesButton::OpenSettings)
                               .object();
}

} // namespace fb::shell
