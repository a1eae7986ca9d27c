/*
 * Converts the manifest between its maps and its text. Each line starts with a kind and a name,
 * and the fields follow by position, without labels. `spriteFields` and `clipFields` give the
 * order of the columns for both directions, so reading and writing cannot disagree; a change to
 * either list makes manifests written before it unreadable or wrong.
 */
#include "engine/assets/manifest.hpp"

#include "engine/assets/asset_error.hpp"

#include <fmt/format.h>

#include <charconv>
#include <tuple>

namespace fb::assets {

namespace {

// Taking `auto&` lets one list serve a const entry for writing and a mutable one for reading. The
// tuple holds references, so the entry must outlive it.
auto spriteFields(auto& s) {
    return std::tie(s.page, s.pageWidth, s.pageHeight, s.repeat, s.x, s.y, s.width, s.height, s.designWidth,
                    s.designHeight, s.pixelsPerUnit, s.pivotX, s.pivotY, s.border[0], s.border[1], s.border[2],
                    s.border[3], s.opaque);
}

auto clipFields(auto& clip) {
    return std::tie(clip.file, clip.channels, clip.frames);
}

// Returns the text before the separator and removes both from `text`. From `a|b` split at `|` it
// returns `a` and leaves `b`; the next call returns `b` and leaves nothing, as the `min` keeps it
// from removing a separator that is not there.
std::string_view takeUntil(std::string_view& text, char separator) {
    const std::string_view piece = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(text.size(), piece.size() + 1));
    return piece;
}

void parseField(std::string_view field, std::string& value) {
    value = field;
}

void parseField(std::string_view field, bool& value) {
    // Matches the word that fmt writes for a bool; anything else counts as false.
    value = field == "true";
}

void parseField(std::string_view field, auto& number) {
    // An empty field is an error here, so a line that ends too early throws at its first missing
    // number.
    if (std::from_chars(field.data(), field.data() + field.size(), number).ec != std::errc()) {
        throw AssetError(fmt::format("{}: \"{}\" is not a number", Manifest::fileName, field));
    }
}

void parseFields(std::string_view line, auto fields) {
    // The comma fold runs from left to right, which pairs each column with its field. The overload
    // of `parseField` follows from the field's type.
    std::apply([&](auto&... field) { (parseField(takeUntil(line, '\t'), field), ...); }, fields);
}

void appendLine(std::string& text, std::string_view kind, std::string_view name, const auto& fields) {
    text += fmt::format("{}\t{}", kind, name);
    std::apply([&](const auto&... field) { ((text += fmt::format("\t{}", field)), ...); }, fields);
    text += '\n';
}

} // namespace

Manifest Manifest::parse(std::string_view text) {
    Manifest manifest;
    while (!text.empty()) {
        std::string_view line = takeUntil(text, '\n');
        const std::string_view kind = takeUntil(line, '\t');
        const std::string name(takeUntil(line, '\t'));
        if (kind == "sprite") {
            // Indexing creates the entry. A name that comes twice has its fields overwritten by
            // the later line.
            parseFields(line, spriteFields(manifest.sprites[name]));
        } else if (kind == "clip") {
            parseFields(line, clipFields(manifest.clips[name]));
        } else if (kind == "file") {
            manifest.files[name] = line;
        } else if (kind == "pack") {
            // Creates the pack even if no members follow, so an empty pack survives being written
            // and read. Lines with the same name add to one pack.
            auto& members = manifest.packs[name];
            while (!line.empty()) members.emplace_back(takeUntil(line, '\t'));
        } else {
            throw AssetError(fmt::format("{}: unknown kind of entry \"{}\"", fileName, kind));
        }
    }
    return manifest;
}

std::string Manifest::toText() const {
    std::string text;
    // The maps are sorted by name, so equal manifests give equal text.
    for (const auto& [name, sprite] : sprites) appendLine(text, "sprite", name, spriteFields(sprite));
    for (const auto& [name, clip] : clips) appendLine(text, "clip", name, clipFields(clip));
    for (const auto& [name, file] : files) appendLine(text, "file", name, std::tie(file));
    for (const auto& [name, members] : packs) text += fmt::format("pack\t{}\t{}\n", name, fmt::join(members, "\t"));
    return text;
}

} // namespace fb::assets
