/*
 * Prepares a private font configuration for text in SVG drawings. Each weight is unpacked from
 * WOFF into a TrueType file in a cache folder, and a fontconfig file beside them points to these
 * faces alone. A folder that is already complete is used again.
 */
#include "bake/fonts.hpp"

#include <stb_image.h>

#include <bit>

namespace fb::bake {

namespace {

// This is a format string: its one pair of braces takes the folder of fontconfig's own cache, and
// a literal brace would have to be doubled.
constexpr std::string_view configuration = R"(<?xml version="1.0"?>
<fontconfig>
  <dir prefix="relative">faces</dir>
  <cachedir>{}</cachedir>
  <match target="scan"><edit name="family" mode="assign_replace"><string>Fredoka</string></edit></match>
</fontconfig>
)";

// The first byte weighs most: the bytes 1 and 2 give 258.
std::uint32_t bigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (const unsigned char byte : bytes) value = value << 8 | byte;
    return value;
}

void appendBigEndian(std::string& bytes, std::size_t value, int size) {
    while (size-- > 0) bytes += static_cast<char>(value >> (8 * size));
}

std::string inflate(std::string_view packed, std::size_t size) {
    // WOFF stores a table as it is when deflating would not shrink it, which equal sizes show.
    if (packed.size() == size) return std::string(packed);
    std::string bytes(size, '\0');
    if (stbi_zlib_decode_buffer(bytes.data(), static_cast<int>(size), packed.data(), static_cast<int>(packed.size())) <
        0) {
        fail("the font is damaged");
    }
    return bytes;
}

/// The SVG renderer's text shaper cannot read WOFF, which is TrueType with each table deflated.
std::string toTrueType(std::string_view woff) {
    constexpr std::size_t woffHeader = 44;
    constexpr std::size_t woffRecord = 20;
    constexpr std::size_t header = 12;
    constexpr std::size_t record = 16;
    const std::size_t count = bigEndian(woff.substr(12, 2));
    // The header describes a binary search over the records, based on the largest power of two
    // within the count. Ten tables give 8, and so the fields 128, 3 and 32.
    const std::size_t searched = std::bit_floor(count);

    std::string directory(woff.substr(4, 4));
    appendBigEndian(directory, count, 2);
    appendBigEndian(directory, searched * record, 2);
    appendBigEndian(directory, std::countr_zero(searched), 2);
    appendBigEndian(directory, (count - searched) * record, 2);

    std::string tables;
    for (std::size_t index = 0; index < count; ++index) {
        const auto field = [&](std::size_t number) {
            return woff.substr(woffHeader + index * woffRecord + number * 4, 4);
        };
        const std::string table = inflate(woff.substr(bigEndian(field(1)), bigEndian(field(2))), bigEndian(field(3)));
        // A WOFF record holds tag, offset, packed size, full size and checksum; a TrueType record
        // holds tag, checksum, offset and size. The offset counts from the start of the file, so
        // it must be taken before the table is appended.
        directory.append(field(0)).append(field(4));
        appendBigEndian(directory, header + count * record + tables.size(), 4);
        appendBigEndian(directory, table.size(), 4);
        // Tables start at multiples of four. The unsigned negation gives the bytes still lacking:
        // 2 for a size of 10, 0 for 12. The size in the record leaves them out.
        tables.append(table).append(-table.size() % 4, '\0');
    }
    return directory + tables;
}

} // namespace

fs::path fontFile(const fs::path& packages, int weight) {
    return packages / fmt::format("@fontsource/fredoka/files/fredoka-latin-{}-normal.woff", weight);
}

fs::path prepareFontConfiguration(const fs::path& packages, const Cache& cache) {
    // The folder's name depends on the first weight's file and on the configuration text, so a
    // change to either leads to a new folder.
    const std::string version = hashOf(readFile(fontFile(packages, fontWeights[0])).append(configuration));
    const fs::path folder = fs::absolute(cache.pathOf("fonts-" + version));
    if (!fs::exists(folder / "fonts.conf")) {
        for (const int weight : fontWeights) {
            writeFile(folder / fmt::format("faces/{}.ttf", weight), toTrueType(readFile(fontFile(packages, weight))));
        }
        // Written last, because its presence is what marks the folder as complete.
        writeFile(folder / "fonts.conf", fmt::format(configuration, (folder / "index").string()));
    }
    return folder / "fonts.conf";
}

} // namespace fb::bake
