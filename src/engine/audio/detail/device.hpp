#pragma once

#include "engine/audio/detail/mixer.hpp"

#include <memory>
#include <span>

namespace fb::audio {

/// The sound card. It is told what is playing, and tells the game nothing back.
class Device {
public:
    /// Null if there is none.
    static std::unique_ptr<Device> open();

    virtual ~Device() = default;

    /// Starts, adjusts and stops its own sounds to match the voices.
    virtual void mirror(std::span<const Voice> voices, float masterVolume, bool held) = 0;
};

} // namespace fb::audio
