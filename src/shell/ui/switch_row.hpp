#pragma once

#include "kit/panel.hpp"

namespace fb::shell {

/// A row of a settings panel, which is one button: an icon, a name and a switch.
struct SwitchRow {
    /// The knob's x, both local and anchored.
    static constexpr float onX = -22.1f;
    static constexpr float offX = -84;

    Button& button;
    Object& knob;
    /// Greys the track. It starts transparent, as the switch starts on.
    Image& offTrack;
};

/// Its button is silent.
SwitchRow addSwitchRow(kit::Panel& panel, const std::string& name, const Sprite& icon, const kit::Hue& hue);

} // namespace fb::shell
