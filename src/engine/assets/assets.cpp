/*
 * Finds baked content by name in the manifest, with one shared helper for the searches by prefix.
 */
#include "engine/assets/assets.hpp"

#include "engine/assets/baked_files.hpp"
#include "engine/assets/detail/library.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>

namespace fb::assets {

namespace {

// Each result is built from its name, so sprites and clips go through their own constructors. An
// empty prefix matches every entry.
template <class Result, class Entries>
std::vector<Result> beginningWith(const Entries& entries, std::string_view prefix) {
    std::vector<std::string> names;
    // The entries are sorted by name, so those that share a prefix lie side by side, and the first
    // that differs ends the search.
    for (auto entry = entries.lower_bound(prefix); entry != entries.end() && entry->first.starts_with(prefix);
         ++entry) {
        names.push_back(entry->first);
    }
    // Plain string order would put "level10" before "level2". `strverscmp` compares runs of digits
    // by value.
    std::ranges::sort(names, [](const auto& a, const auto& b) { return strverscmp(a.c_str(), b.c_str()) < 0; });
    return {names.begin(), names.end()};
}

} // namespace

bool exists(std::string_view name) {
    return manifest().files.contains(name) || Sprite::exists(name) || AudioClip::exists(name);
}

std::string text(std::string_view path) {
    const auto file = manifest().files.find(path);
    // An unknown path throws here, before the disk is touched.
    if (file == manifest().files.end()) throw AssetError(fmt::format("There is no file \"{}\" in the content", path));
    return readFile(pathOf(file->second));
}

std::vector<std::string> list(std::string_view prefix) {
    return beginningWith<std::string>(manifest().files, prefix);
}

std::vector<Sprite> sprites(std::string_view prefix) {
    return beginningWith<Sprite>(manifest().sprites, prefix);
}

std::vector<AudioClip> clips(std::string_view prefix) {
    return beginningWith<AudioClip>(manifest().clips, prefix);
}

std::vector<std::string> pack(std::string_view name) {
    const auto found = manifest().packs.find(name);
    if (found == manifest().packs.end()) throw AssetError(fmt::format("There is no pack \"{}\"", name));
    return found->second;
}

} // namespace fb::assets
