#pragma once

#include "engine/core/object.hpp"

#include <array>

namespace fb {

/// The hub's settings. It keeps the store, the knobs and the copies that games read in step, so it sits on an object
/// that is active even while its panel is not.
class SettingsUI : public Component {
public:
    /// Where a knob stands for on, and for off.
    using Markers = std::array<Ref<Object>, 2>;

    void SettingPanalOn();
    void onBackButton();
    void onExit();
    void onSoundButton();
    void onMusicButton();
    void onVibButton();
    void PrivacyPolicyFun();

    /// Move a knob to a marker.
    void SoundOn(int indux);
    void MusicOn(int indux);
    void Vibration(int indux);

    Ref<Object> settingPanal;
    Markers Soundo;
    Markers MusicO;
    Markers Virabrtiono;
    Ref<Object> SoundDotRect;
    Ref<Object> MusicDotRect;
    Ref<Object> VibrationDotRect;
    /// The address of the privacy policy's page.
    std::string PrivacyPolicy;

private:
    void start() override;
    void readAll();
    void readSound();
    void readMusic();
    void readVibration();
};

} // namespace fb
