#pragma once

#include "engine/assets/manifest.hpp"

#include <string>
#include <string_view>

/// Where the baked content lies and what it holds, for this module's own use.
namespace fb::assets {

/// Read once, on first use.
const Manifest& manifest();

std::string pathOf(std::string_view bakedFile);

} // namespace fb::assets
