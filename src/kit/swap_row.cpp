/*
 * Lays out a row of shape tiles with the first hidden, and swaps a chosen tile with the hidden
 * one.
 */
#include "kit/swap_row.hpp"

#include "engine/ui/builders.hpp"
#include "kit/buttons.hpp"

namespace fb::kit {

std::vector<Ref<Object>> swapRow(ObjectArg parent, const std::vector<Sprite>& pictures) {
    constexpr float pitch = 200;
    const int count = static_cast<int>(pictures.size());
    std::vector<Ref<Object>> tiles;
    for (int index = 0; index < count; ++index) {
        // The row is centred without its hidden first tile: of 4, the others stand at -200, 0 and
        // 200.
        const Place place{.at = {(index - count / 2.f) * pitch, 290}, .size = {166, 166}, .anchor = anchor::bottom};
        Button& tile = choice(parent, "Shape" + std::to_string(index), place, pictures[index]);
        tile.clicked.clear();
        tiles.emplace_back(tile.object().setActive(index > 0));
    }
    return tiles;
}

void swapWithHidden(const std::vector<Ref<Object>>& tiles, Object& chosen) {
    for (const Ref<Object>& tile : tiles) {
        if (tile->activeSelf()) continue;
        tile->rect().setAnchoredPosition(chosen.rect().anchoredPosition());
        tile->setActive(true);
        chosen.setActive(false);
        // Going on could meet the tile just hidden and show it again.
        return;
    }
}

} // namespace fb::kit
