#pragma once

#include "engine/assets/texture.hpp"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

/// The formats of baked files, shared by the game and the bake. Every reader throws an `AssetError` naming the file.
namespace fb::assets {

/// Of every clip.
inline constexpr int sampleRate = 44100;

std::string readFile(const std::string& path);

/// A page holds each row's difference from the row before, under LZ4, which decodes many times faster than PNG.
std::string encodePage(std::span<const Pixel> pixels, int width);
std::vector<Pixel> readPage(const std::string& path, int width, int height);

/// Effects are plain WAV files, so that they start at once; music is Ogg Vorbis. Channels are interleaved.
std::string encodeWav(std::span<const std::int16_t> samples, int channels);
std::vector<std::int16_t> readSamples(const std::string& path);

} // namespace fb::assets
