#pragma once

#include "bake/image.hpp"
#include "bake/studio.hpp"
#include "engine/assets/manifest.hpp"

namespace fb::bake {

/// One sprite, drawn but not yet placed on a page.
struct Picture {
    /// Without its folder.
    std::string name;
    Image image;
    /// Holds its design size, pivot, border and whether it repeats.
    assets::SpriteEntry entry;
    bool wantsOwnPage = false;
};

/// The sprite of a plain SVG file, or those of a sheet of symbols.
std::vector<Picture> drawSvg(Studio& studio, const fs::path& file);

/// The sprites that an `emoji.txt` lists.
std::vector<Picture> drawEmojiList(Studio& studio, const fs::path& file);

/// Every sprite of these files, of either kind.
std::vector<Picture> drawAll(Studio& studio, const std::vector<fs::path>& files);

/// A PNG that shows pictures side by side with their names.
std::string contactSheet(const Studio& studio, const std::vector<Picture>& pictures);

} // namespace fb::bake
