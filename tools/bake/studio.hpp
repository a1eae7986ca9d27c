#pragma once

#include "bake/cache.hpp"
#include "bake/emoji.hpp"
#include "bake/palette.hpp"

namespace fb::bake {

/// Where a bake reads and writes.
struct Folders {
    fs::path content;
    /// `node_modules`, with the font and the emoji.
    fs::path packages;
    fs::path cache;
    fs::path output;
    /// What level generators have written, if anything. Its files are named by their paths below it.
    fs::path generated;
};

/// What every picture is made with: the shared definitions, the palette, the emoji and the SVG renderer.
class Studio {
public:
    explicit Studio(const Folders& folders);

    /// The PNG of a complete SVG document.
    std::string render(const std::string& svg) const;
    /// The PNG of an emoji, larger than `size` and meant to be scaled down to it: its filters leave jagged edges.
    std::string renderEmoji(const std::string& name, int size);

    const Cache cache;
    const std::string sharedDefinitions;
    const Palette palette;
    /// Changes when anything changes that all pictures depend on.
    const std::string fingerprint;
    EmojiSet emoji;

private:
    fs::path fontConfiguration_;
};

} // namespace fb::bake
