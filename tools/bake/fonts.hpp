#pragma once

#include "bake/cache.hpp"

#include <array>

namespace fb::bake {

inline constexpr std::array fontWeights = {300, 400, 500, 600, 700};

fs::path fontFile(const fs::path& packages, int weight);

/// A font configuration that knows Fredoka and nothing else, so that text bakes alike on every machine.
fs::path prepareFontConfiguration(const fs::path& packages, const Cache& cache);

} // namespace fb::bake
