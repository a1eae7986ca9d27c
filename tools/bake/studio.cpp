#include "bake/studio.hpp"

#include "bake/fonts.hpp"

namespace fb::bake {

namespace {

fs::path emojiPackage(const Folders& folders) {
    const fs::path package = folders.packages / "@iconify-json/fluent-emoji";
    if (!fs::exists(package)) fail("{} is missing; scripts/setup installs it", package.string());
    return package;
}

} // namespace

Studio::Studio(const Folders& folders)
    : cache(folders.cache),
      sharedDefinitions(readFile(folders.content / "shared/defs.svg")),
      palette(readFile(folders.content / "shared/palette.txt")),
      fingerprint(hashOf(sharedDefinitions + readFile(folders.content / "shared/palette.txt") +
                         readFile(emojiPackage(folders) / "package.json") +
                         readFile(fontFile(folders.packages, fontWeights[0])))),
      emoji(emojiPackage(folders) / "icons.json"),
      fontConfiguration_(prepareFontConfiguration(folders.packages, cache)) {}

std::string Studio::render(const std::string& svg) const {
    return cache.remember(fontConfiguration_.parent_path().filename().string() + svg, [&] {
        const Scratch scratch;
        writeFile(scratch / "in.svg", svg);
        // The renderer's own threads would only compete with the other pictures being baked. It makes a surface
        // for every filter step, so its allocator is told to keep freed memory in place of mapping it anew.
        run({"env", "FONTCONFIG_FILE=" + fontConfiguration_.string(), "RAYON_NUM_THREADS=1",
             "MALLOC_MMAP_THRESHOLD_=33554432", "MALLOC_TRIM_THRESHOLD_=268435456", "rsvg-convert", "--unlimited", "-o",
             scratch / "out.png", scratch / "in.svg"});
        return readFile(scratch / "out.png");
    });
}

std::string Studio::renderEmoji(const std::string& name, int size) {
    // A few fixed sizes let the games that share an emoji share its rendering.
    const int oversized = size <= 128 ? 320 : size <= 320 ? 576 : 1024;
    return render(emoji.svg(name, oversized));
}

} // namespace fb::bake
