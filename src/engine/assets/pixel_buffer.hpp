#pragma once

#include "engine/assets/texture.hpp"

#include <vector>

namespace fb::assets {

/// Room for a picture of many megabytes, in large memory pages where the system has them. Touching it for the first
/// time in small ones takes longer than decoding the picture does.
std::vector<Pixel> pixelBuffer(std::size_t count);

} // namespace fb::assets
