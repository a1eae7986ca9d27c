#pragma once

#include "shell/ui/dialogue_base_class.hpp"

namespace fb {

/// A game's own settings popup. It flips only the copies in `AppConstants`, and stores nothing.
class SettingsPanel : public DialogueBaseClass {
public:
    void OnHapticBtnClick();
    void OnSoundFxBtnClick();
    void OnMusicFxBtnClick();

    float duration = 0.15f;
    Ref<Object> hapticToggleKnob;
    Ref<Object> soundToggleKnob;
    Ref<Object> musicToggleKnob;
    Ref<Image> hapticOffImg;
    Ref<Image> soundOffImg;
    Ref<Image> musicOffImg;

private:
    void show(bool on, const Ref<Object>& knob, const Ref<Image>& offImage) const;
};

/// The whole popup, hidden. Activate its object to open it.
SettingsPanel& addSettingsPanel(ObjectArg canvas);

} // namespace fb
