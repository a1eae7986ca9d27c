/*
 * Finds the baked content that belongs to the running program and loads its manifest. Both the
 * root and the manifest are kept for the rest of the process after the first successful use; if
 * finding or reading them throws, the next call tries again.
 */
#include "engine/assets/detail/library.hpp"

#include "engine/assets/asset_error.hpp"
#include "engine/assets/baked_files.hpp"

#include <fmt/format.h>

#include <filesystem>

namespace fb::assets {

namespace {

namespace fs = std::filesystem;

fs::path findRoot() {
    const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path built = programs / "content";
    const fs::path installed = programs.parent_path() / "share/fiddlebox/content";
    // For a program in `/opt/x/bin`, this tries `/opt/x/bin/content` and then
    // `/opt/x/share/fiddlebox/content`. A directory counts only if it holds a manifest.
    for (const fs::path& root : {built, installed}) {
        if (fs::exists(root / Manifest::fileName)) return root;
    }
    throw AssetError(fmt::format("There is no baked content in {}: build the target \"content\"", built.string()));
}

} // namespace

const Manifest& manifest() {
    static const Manifest loaded = Manifest::parse(readFile(pathOf(Manifest::fileName)));
    return loaded;
}

std::string pathOf(std::string_view bakedFile) {
    static const fs::path root = findRoot();
    return (root / bakedFile).string();
}

} // namespace fb::assets
