#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace fb::assets {

struct SpriteEntry {
    std::string page;
    int pageWidth = 0;
    int pageHeight = 0;
    bool repeat = false;
    /// Its texels, counted from the page's bottom left.
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    float designWidth = 0;
    float designHeight = 0;
    float pixelsPerUnit = 100;
    float pivotX = 0.5f;
    float pivotY = 0.5f;
    /// Left, bottom, right, top.
    std::array<float, 4> border{};
    bool opaque = false;
};

struct ClipEntry {
    std::string file;
    int channels = 1;
    int frames = 0;
};

/// The table of contents that the bake writes and the game reads: one line of tab-separated fields for each thing.
struct Manifest {
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    static constexpr std::string_view fileName = "manifest.tsv";

    static Manifest parse(std::string_view text);
    std::string toText() const;

    ByName<SpriteEntry> sprites;
    ByName<ClipEntry> clips;
    /// The baked file that holds each path.
    ByName<std::string> files;
    ByName<std::vector<std::string>> packs;
};

} // namespace fb::assets
