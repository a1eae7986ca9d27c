/*
 * Turns pictures and sounds into the bytes of baked files and back. The encoders return bytes for
 * the caller to store, while `readPage` and `readSamples` load a whole file through `readFile` and
 * throw when its contents do not fit. A page is stored as row differences packed by LZ4, so
 * reading unpacks first and then adds the rows up again. A page does not record its own size, so
 * the reader must be given the width and height it was baked with.
 */
#include "engine/assets/baked_files.hpp"

#include "engine/assets/asset_error.hpp"
#include "engine/assets/pixel_buffer.hpp"

#include <fmt/format.h>
#include <lz4.h>
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>

namespace fb::assets {

namespace {

// Written to the file byte for byte, so the order and width of these fields are the file's layout.
// Their defaults describe 16-bit mono, and `encodeWav` fills in whatever depends on the samples.
struct WavHeader {
    char riff[4] = {'R', 'I', 'F', 'F'};
    std::uint32_t bytesAfterThis = 0;
    char wave[8] = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    std::uint32_t formatBytes = 16;
    std::uint16_t pcm = 1;
    std::uint16_t channels = 1;
    std::uint32_t framesPerSecond = sampleRate;
    std::uint32_t bytesPerSecond = 0;
    std::uint16_t bytesPerFrame = 0;
    std::uint16_t bitsPerSample = 16;
    char data[4] = {'d', 'a', 't', 'a'};
    std::uint32_t dataBytes = 0;
};
// Padding between fields would shift everything behind it, and `readSamples` relies on the samples
// starting at byte 44.
static_assert(sizeof(WavHeader) == 44);

[[noreturn]] void damaged(const std::string& path) {
    throw AssetError(fmt::format("{} is damaged", path));
}

std::vector<std::int16_t> decodeVorbis(const std::string& bytes, const std::string& path) {
    int channels = 0;
    int rate = 0;
    short* decoded = nullptr;
    const int frames = stb_vorbis_decode_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                                static_cast<int>(bytes.size()), &channels, &rate, &decoded);
    // Takes ownership before the check, so that the buffer is freed on a throw as well. After a
    // failure the pointer is still null, which `free` accepts.
    const std::unique_ptr<short, decltype(&std::free)> owner(decoded, &std::free);
    if (frames <= 0) damaged(path);
    // A frame holds one sample for each channel, so 1000 stereo frames are 2000 values.
    return {decoded, decoded + static_cast<std::size_t>(frames) * channels};
}

} // namespace

std::string readFile(const std::string& path) {
    // Opens at the end, so that `tellg` gives the size in bytes.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) throw AssetError(fmt::format("{} cannot be read", path));
    std::string bytes(static_cast<std::size_t>(file.tellg()), '\0');
    if (!file.seekg(0).read(bytes.data(), std::ssize(bytes))) damaged(path);
    return bytes;
}

std::string encodePage(std::span<const Pixel> pixels, int width) {
    const auto* source = reinterpret_cast<const unsigned char*>(pixels.data());
    const std::size_t row = width * sizeof(Pixel);
    std::string differences(source, source + pixels.size_bytes());
    // Subtracts from the untouched source, since the row before has already been replaced in
    // `differences`. The first row stays as it is. A column of 10, 13, 13 becomes 10, 3, 0. Bytes
    // wrap around: 5 after 250 is stored as 11, and 250 + 11 gives 5 again.
    for (std::size_t i = row; i < differences.size(); ++i)
        differences[i] = static_cast<char>(source[i] - source[i - row]);

    const int size = static_cast<int>(differences.size());
    // The bound is the most that LZ4 can need for this size, so packing cannot run out of room;
    // the string is then cut to what was used.
    std::string packed(LZ4_compressBound(size), '\0');
    packed.resize(LZ4_compress_default(differences.data(), packed.data(), size, static_cast<int>(packed.size())));
    return packed;
}

std::vector<Pixel> readPage(const std::string& path, int width, int height) {
    const std::string packed = readFile(path);
    std::vector<Pixel> pixels = pixelBuffer(static_cast<std::size_t>(width) * height);
    const int size = static_cast<int>(pixels.size() * sizeof(Pixel));
    auto* bytes = reinterpret_cast<char*>(pixels.data());
    // LZ4 writes no more than `size` bytes and returns a negative number for broken input. Fewer
    // bytes than expected mean a page of another size, which is refused too.
    if (LZ4_decompress_safe(packed.data(), bytes, static_cast<int>(packed.size()), size) != size) damaged(path);

    const int row = size / height;
    // Goes from the first row to the last, because each row needs the one before it already
    // restored.
    for (char* line = bytes + row; line < bytes + size; line += row) {
        const char* previous = line - row;
        for (int i = 0; i < row; ++i) line[i] = static_cast<char>(line[i] + previous[i]);
    }
    return pixels;
}

std::string encodeWav(std::span<const std::int16_t> samples, int channels) {
    WavHeader header;
    header.channels = static_cast<std::uint16_t>(channels);
    header.bytesPerFrame = static_cast<std::uint16_t>(channels * sizeof(std::int16_t));
    header.bytesPerSecond = header.bytesPerFrame * sampleRate;
    header.dataBytes = static_cast<std::uint32_t>(samples.size_bytes());
    // Counts what follows this field: 36 bytes of header and the samples, so 1000 bytes of samples
    // give 1036.
    header.bytesAfterThis = header.dataBytes + sizeof header - offsetof(WavHeader, wave);

    std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
    bytes.append(reinterpret_cast<const char*>(samples.data()), samples.size_bytes());
    return bytes;
}

std::vector<std::int16_t> readSamples(const std::string& path) {
    const std::string bytes = readFile(path);
    if (bytes.starts_with("OggS")) return decodeVorbis(bytes, path);
    if (!bytes.starts_with("RIFF") || bytes.size() < sizeof(WavHeader) + sizeof(std::int16_t)) damaged(path);

    // Everything after the header counts as samples, and an odd last byte is dropped by the
    // division.
    std::vector<std::int16_t> samples((bytes.size() - sizeof(WavHeader)) / sizeof(std::int16_t));
    std::memcpy(samples.data(), bytes.data() + sizeof(WavHeader), samples.size() * sizeof(std::int16_t));
    return samples;
}

} // namespace fb::assets
