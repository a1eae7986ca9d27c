#pragma once

#include "engine/assets/asset_error.hpp"
#include "engine/assets/audio_clip.hpp"
#include "engine/assets/data.hpp"
#include "engine/assets/sprite.hpp"
#include "engine/assets/texture.hpp"

#include <string>
#include <string_view>
#include <vector>

/// The baked content, found beside the program. Sprites and clips are named "folder/name"; a file keeps its path
/// below `content/`, as in "snooker/levels/rack.json" or "fonts/fredoka-600.woff". See docs/content.md.
namespace fb::assets {

/// Whether a file, a sprite or a clip has this name.
bool exists(std::string_view name);

/// All the bytes of a file. Throws `AssetError` if there is none.
std::string text(std::string_view path);

/// The files whose paths begin with `prefix`, with numbers in counting order: "2.json" before "10.json".
std::vector<std::string> list(std::string_view prefix);

/// Every sprite, or every clip, whose name begins with `prefix`, in the same order.
std::vector<Sprite> sprites(std::string_view prefix);
std::vector<AudioClip> clips(std::string_view prefix);

/// The names of all that a pack holds. Throws `AssetError` if there is no such pack.
std::vector<std::string> pack(std::string_view name);

} // namespace fb::assets
