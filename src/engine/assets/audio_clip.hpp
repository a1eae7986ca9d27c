#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fb {

namespace assets {
struct ClipEntry;
}

/// A sound or a piece of music, as a small value: `AudioClip pop = "kit/pop";`. Naming one decodes nothing, and an
/// unknown name throws. A default clip, like one named "", is empty, and playing it does nothing.
class AudioClip {
public:
    AudioClip() = default;
    AudioClip(std::string_view name);
    AudioClip(const char* name) : AudioClip(std::string_view(name)) {}
    AudioClip(const std::string& name) : AudioClip(std::string_view(name)) {}

    static bool exists(std::string_view name);

    bool empty() const { return !entry_; }
    explicit operator bool() const { return !empty(); }
    bool operator==(const AudioClip&) const = default;

    const std::string& name() const;
    /// In seconds, at pitch 1.
    float length() const;
    int channels() const;

    /// Reads the samples, with their channels interleaved. Safe on any thread.
    std::vector<std::int16_t> decode() const;

private:
    const std::string* name_ = nullptr;
    const assets::ClipEntry* entry_ = nullptr;
};

} // namespace fb
