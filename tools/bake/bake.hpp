#pragma once

#include "bake/studio.hpp"
#include "engine/assets/manifest.hpp"

namespace fb::bake {

/// Brings `folders.output` up to date with every source in `folders.content`, and returns its manifest. Only what
/// the cache lacks is made. Throws one `AssetError` that names every source at fault.
assets::Manifest bakeAll(const Folders& folders);

} // namespace fb::bake
