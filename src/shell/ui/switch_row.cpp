/*
 * Builds one settings row out of a plate, an icon disc, a label and a switch, and returns the
 * parts that a panel needs to animate it. The whole row is the button, so a press anywhere on it
 * counts. The switch is drawn in its on state, with the knob at `onX` and the grey track
 * transparent.
 */
#include "shell/ui/switch_row.hpp"

#include "engine/ui/ui.hpp"

namespace fb::shell {

SwitchRow addSwitchRow(kit::Panel& panel, const std::string& name, const Sprite& icon, const kit::Hue& hue) {
    Object& row = panel.row(name, 140);
    addPlate(row, "Plate", fillParent(), {.color = kit::cream.lip.withAlpha(0.35f), .radius = 48});
    Image& disc = addImage(row, "Disc", fmt::format("kit/disc_{}", hue.name),
                           {.at = {76, -2}, .size = {112, 112}, .anchor = anchor::left});
    kit::icon(disc, "Icon", icon, {.at = {0, 3}, .size = {60, 60}});
    addText(row, "Label", name, {.at = {156, 2}, .size = {320, 90}, .anchor = anchor::left, .pivot = {0, 0.5f}},
            {.size = 58, .color = kit::ink.light, .align = TextAlign::Left});

    Object& holder = addBox(row, "Switch", {.at = {-56, 0}, .anchor = anchor::right});
    // The track is centred between the knob's two stops, at (-22.1 - 84) / 2 = -53.05. It then
    // runs from -128.05 to 21.95, and the knob, 82 wide, stays inside it at both ends.
    const Place track{.at = {(SwitchRow::onX + SwitchRow::offX) / 2, 0}, .size = {150, 88}};
    addPlate(holder, "On", track, {.color = kit::mint.main, .radius = 44});
    // Added after the coloured track and before the knob, so that it covers the first when it
    // fades in and stays under the second.
    Image& offTrack = addPlate(holder, "Off", track, {.color = rgb(0xB9B3CF, 0), .radius = 44});
    Image& knob = addImage(holder, "Knob", "kit/disc_cream", {.at = {SwitchRow::onX, -1}, .size = {82, 82}});
    return {kit::pressable(row, true), knob.object(), offTrack};
}

} // namespace fb::shell
