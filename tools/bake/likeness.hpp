#pragma once

#include "bake/signal.hpp"

#include <map>
#include <string_view>

namespace fb::bake {

/// What two clips are compared on: how loud each band of pitch is, every 10 ms. docs/sound.md explains the measure.
struct SoundPrint {
    static constexpr int bands = 40;
    static constexpr float secondsPerFrame = 0.01f;

    /// Loudness in each band as an ear weighs it (intensity to the power 0.3), `bands` values a frame.
    std::vector<float> pattern;
    /// The loudness of each frame, the sum of its bands.
    std::vector<float> envelope;
    /// The level of each frame in dBFS, for showing.
    std::vector<float> decibels;

    std::size_t frames() const { return envelope.size(); }
};

/// Clips that score above this are heard as one sound.
constexpr float lookAlikeAbove = 0.92f;

/// Of a mono signal at the game's rate.
SoundPrint printOf(const Signal& signal);

/// From 0, nothing in common, to 1, the same sound at whatever level; the better of small shifts in time.
float likeness(const SoundPrint& a, const SoundPrint& b);

/// Names that differ only by a trailing number, as `note_1` and `note_2` or `pop` and `pop_1`, or by a pitch, as
/// `piano/C4` and `piano/Db4`.
bool areNumberedVariants(std::string_view a, std::string_view b);

/// The content folder that a clip's name "folder/name" belongs to.
std::string_view folderOf(std::string_view clip);
/// A clip's name within its folder.
std::string_view withoutFolder(std::string_view clip);

struct LookAlike {
    std::string clip;
    std::string other;
    float score = 0;
};

/// Every pair of clips of one folder, each once and in parallel, with how alike they are.
std::vector<LookAlike> scorePairs(const std::map<std::string, SoundPrint>& prints);

/// For each clip, the most alike other clip of its folder that is not a numbered variant of it; none if alone.
std::map<std::string, LookAlike> mostAlike(const std::vector<LookAlike>& pairs);

/// The pairs that score above `lookAlikeAbove` and are not numbered variants, the most alike first.
std::vector<LookAlike> lookAlikes(const std::vector<LookAlike>& pairs);

/// A baked clip at the game's rate, its channels interleaved.
Signal readClip(const fs::path& file);

/// The channels of a signal mixed into one.
Signal monoOf(const Signal& signal, int channels);

} // namespace fb::bake
