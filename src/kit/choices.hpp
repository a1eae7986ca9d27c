#pragma once

#include "engine/assets/sprite.hpp"
#include "engine/core/object.hpp"

#include <functional>

namespace fb {
class Button;
}

namespace fb::kit {

/// A row of tiles, one for each skin or shape of a toy, which rings the one whose index is stored under a key:
///
///     auto& row = kit::choiceRow(canvas, "Skin", {.pictures = skins, .key = "FigetImage"});
///     row.picked.subscribe(toy, &Toy::setSkin);
///     addRewardLock(*row.tiles[4], {.key = "SpinnerSkin4"});
class ChoiceRow : public Component {
public:
    explicit ChoiceRow(std::string key) : key_(std::move(key)) {}

    /// Raised by a click on a tile. Storing the index is left to the listener.
    Event<int> picked;
    std::vector<Ref<Button>> tiles;

private:
    void lateUpdate() override;

    std::string key_;
    int ringed_ = -1;
};

struct ChoiceRowLook {
    std::vector<Sprite> pictures;
    std::string key;
    /// The tiles share its width, and are no larger than its height. By default it lies just above the banner.
    Place place{.at = {0, 290}, .size = {1040, 170}, .anchor = anchor::bottom};
    /// For a toy whose handler plays the click itself.
    bool silent = false;
};

/// The tiles are named after the row: "Skin0", "Skin1" and so on.
ChoiceRow& choiceRow(ObjectArg parent, const std::string& name, const ChoiceRowLook& look);

/// The index that is stored under a key, or 0 if it is not one of `count`.
int storedIndex(std::string_view key, std::size_t count);

/// The first index after `current`, going round, whose item is free. It stays `current` if no other is.
template <class List, class IsFree = std::identity>
int nextFree(const List& items, int current, IsFree isFree = {}) {
    const int count = static_cast<int>(std::size(items));
    for (int step = 1; step < count; ++step) {
        const int index = (current + step) % count;
        if (std::invoke(isFree, items[index])) return index;
    }
    return current;
}

} // namespace fb::kit
