/*
 * Defines the looks of the two scenes and builds the names of their fruit pictures.
 */
#include "games/board/fruit_merge/kinds.hpp"

#include <fmt/core.h>

namespace fb::fruit_merge {

// The juice colours are indexed by kind, smallest first.
const Theme picnicTheme{
    .backdrop = "fruit_merge/picnic",
    .fruitArt = "fruit_merge/whole",
    .juice = {rgb(0x6574E8), rgb(0xF02D55), rgb(0xA858E8), rgb(0x96DC3A), rgb(0xFF9626), rgb(0xFFE03D), rgb(0xF43E3E),
              rgb(0xFFA48A), rgb(0xFFC233), rgb(0xB8E28A), rgb(0x2DBA62)},
};

const Theme woodTheme{
    .backdrop = "fruit_merge/stall",
    .fruitArt = "fruit_merge/slice",
    .juice = {rgb(0xDDB5FF), rgb(0xFF7288), rgb(0xA6E34A), rgb(0xFFE65C), rgb(0xFFB86B), rgb(0x9BDB3E), rgb(0xFFA232),
              rgb(0xFF7AB0), rgb(0xFF7268), rgb(0xFFFDF5), rgb(0xFF4F66)},
};

// Kind 3 with the open face in picnicTheme gives "fruit_merge/whole3_open".
Sprite Theme::picture(int kind, std::string_view face) const {
    return fmt::format("{}{}_{}", fruitArt, kind, face);
}

} // namespace fb::fruit_merge
