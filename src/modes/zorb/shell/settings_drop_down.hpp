#pragma once

#include "engine/ui/button.hpp"

namespace fb::zorb {

/// The drop-down with the mode's own vibration, sound and music settings.
class settingsBtnScript : public Component {
public:
    static inline Ref<settingsBtnScript> instance;
    /// The local height of the pencils button, which the drop-down pushes away.
    static constexpr float pencilsWhenClosed = -130;
    static constexpr float pencilsWhenOpen = -586;

    void settingsBtnFun(Ref<Button> button);
    void vibration_btn_fun();
    void sound_btn_fun();
    void music_btn_fun();
    void isAnyButtonDown_press_fun();
    void isAnyButtonDown_release_fun();

    Ref<Object> settingsDropDown;
    Ref<Button> vib_on;
    Ref<Button> vib_off;
    Ref<Button> sound_on;
    Ref<Button> sound_off;
    Ref<Button> music_on;
    Ref<Button> music_off;

    /// Also false while a toggle's button scales in.
    bool isSettingsOpen = false;
    /// For these three, true is off.
    bool isVib = false;
    bool isSound = false;
    bool isMusic = false;

private:
    /// One toggle's view of the fields above.
    struct Switch {
        const char* key;
        const char* name;
        Ref<Button> on;
        Ref<Button> off;
        bool settingsBtnScript::* isOff;
    };

    void awake() override;
    void start() override;

    Switch vibration() const;
    Switch sound() const;
    Switch music() const;
    void flip(const Switch& toggle);
    Routine show(Switch toggle, bool reopens);
};

} // namespace fb::zorb
