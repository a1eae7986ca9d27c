#pragma once

#include <span>
#include <string_view>

namespace fb::shell {

/// The sound manager's six shared sources.
enum class Channel { Click, Light, General, Heavy, Loop, GridClear };

struct PlayRule {
    /// The effect is dropped while its source plays anything.
    bool idleOnly = false;
    bool loops = false;
};

/// How the clip "shell/<name>" is played.
struct SoundEffect {
    std::string_view name;
    Channel channel;
    PlayRule rule;
};

std::span<const SoundEffect> soundEffects();

} // namespace fb::shell
