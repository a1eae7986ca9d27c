#pragma once

#include "bake/cache.hpp"
#include "engine/assets/manifest.hpp"

namespace fb::bake {

/// Stores every clip of a `.sounds` file, and lists each as "`folder`/name".
assets::Manifest bakeEffects(const Cache& cache, const std::string& folder, const fs::path& file);

/// Stores the tune of an `.abc` file as a loop named after the file.
assets::Manifest bakeMusic(const Cache& cache, const std::string& folder, const fs::path& file);

float secondsOf(const assets::ClipEntry& clip);

} // namespace fb::bake
