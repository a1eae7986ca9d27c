/*
 * Makes a clip a light handle into the manifest, whose samples are read only on `decode`.
 */
#include "engine/assets/audio_clip.hpp"

#include "engine/assets/asset_error.hpp"
#include "engine/assets/baked_files.hpp"
#include "engine/assets/detail/library.hpp"

#include <fmt/format.h>

namespace fb {

AudioClip::AudioClip(std::string_view name) {
    // An empty name gives a silent clip with length 0, one channel and no samples, whereas an
    // unknown name throws.
    if (name.empty()) return;
    const auto found = assets::manifest().clips.find(name);
    if (found == assets::manifest().clips.end()) throw AssetError(fmt::format("There is no sound \"{}\"", name));
    // Both pointers lead into the manifest's own map, so its entries must stay in place while a
    // clip is in use.
    name_ = &found->first;
    entry_ = &found->second;
}

bool AudioClip::exists(std::string_view name) {
    return assets::manifest().clips.contains(name);
}

const std::string& AudioClip::name() const {
    static const std::string none;
    return name_ ? *name_ : none;
}

float AudioClip::length() const {
    return entry_ ? static_cast<float>(entry_->frames) / assets::sampleRate : 0;
}

int AudioClip::channels() const {
    return entry_ ? entry_->channels : 1;
}

std::vector<std::int16_t> AudioClip::decode() const {
    if (!entry_) return {};
    // The resize below cuts a surplus and fills a shortfall with zeros: 1000 frames of 2 channels
    // always give 2000 samples.
    auto samples = assets::readSamples(assets::pathOf(entry_->file));
    // Vorbis works in blocks; a loop must be exactly as long as the bake made it.
    samples.resize(static_cast<std::size_t>(entry_->frames) * entry_->channels);
    return samples;
}

} // namespace fb
