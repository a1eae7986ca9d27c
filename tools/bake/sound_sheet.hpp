#pragma once

#include "bake/likeness.hpp"
#include "bake/loudness.hpp"
#include "bake/studio.hpp"
#include "engine/assets/manifest.hpp"

#include <optional>

namespace fb::bake {

/// A baked clip with what is known of how it sounds.
struct HeardClip {
    /// "folder/name".
    std::string name;
    fs::path file;
    assets::ClipEntry entry;
    Role role = defaultRole;
    bool loops = false;
    Figures figures;
    SoundPrint print;
    /// The most alike clip of its folder, numbered variants of it excepted.
    std::optional<LookAlike> nearest;
};

/// What the bake made of the clips whose names begin with `prefix`, in name order.
struct Hearing {
    std::vector<HeardClip> clips;
    /// Within the folders of those clips.
    std::vector<LookAlike> lookAlikes;
};

/// Bakes, then hears every clip of each folder that a clip beginning with `prefix` belongs to.
Hearing hear(const Folders& folders, const std::string& prefix);

/// Music is measured over its whole length, an effect at its loudest.
bool isMusic(const HeardClip& clip);
float loudnessOf(const HeardClip& clip);

/// For each folder, its most alike pair of clips, numbered variants excepted.
std::map<std::string, LookAlike, std::less<>> mostAlikeOfEachFolder(const std::vector<HeardClip>& clips);

/// A PNG that shows each clip with its figures, folder by folder, and names the look-alikes.
std::string soundSheet(const Studio& studio, const Hearing& hearing);

/// A Markdown page: one line of figures for each clip, the spread of loudness, each folder's most alike pair and the
/// look-alikes.
std::string soundTable(const Hearing& hearing);

} // namespace fb::bake
