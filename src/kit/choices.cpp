/*
 * Lays out a row of tiles and rings the one whose index is stored in the settings. A click only
 * raises picked; the ring follows the stored value, which lateUpdate reads afresh, so that a
 * change from elsewhere shows too.
 */
#include "kit/choices.hpp"

#include "engine/settings/settings.hpp"
#include "engine/ui/builders.hpp"
#include "kit/buttons.hpp"

namespace fb::kit {

void ChoiceRow::lateUpdate() {
    const int chosen = storedIndex(key_, tiles.size());
    if (std::exchange(ringed_, chosen) == chosen) return;
    for (int index = 0; index < std::ssize(tiles); ++index) setChosen(tiles[index], index == chosen);
}

ChoiceRow& choiceRow(ObjectArg parent, const std::string& name, const ChoiceRowLook& look) {
    constexpr float gap = 20;
    auto& row = addBox(parent, name, look.place).add<ChoiceRow>(look.key);
    const int count = static_cast<int>(look.pictures.size());
    // Four pictures in 680 by 140 give a pitch of min(170, 160) = 160: tiles of 140 at -240, -80,
    // 80 and 240.
    const float pitch = std::min(look.place.size.x / count, look.place.size.y + gap);
    for (int index = 0; index < count; ++index) {
        const Place place{.at = {(index - (count - 1) / 2.f) * pitch, 0}, .size = Vec2{pitch - gap}};
        Button& tile = choice(row, name + std::to_string(index), place, look.pictures[index]);
        // Removes the click sound that pressable() added, so it must come before onClick.
        if (look.silent) tile.clicked.clear();
        tile.onClick(row, [&row, index] { row.picked(index); });
        row.tiles.emplace_back(tile);
    }
    // Tiles that do not touch are drawn together, so every other one goes last: two rounds of drawing for any row.
    for (int index = 1; index < count; index += 2) row.tiles[index]->object().moveToFront();
    return row;
}

int storedIndex(std::string_view key, std::size_t count) {
    const int index = settings::getInt(key);
    return index >= 0 && index < static_cast<int>(count) ? index : 0;
}

} // namespace fb::kit
