#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace fb::platform {

enum class LogLevel { Message, Warning, Error };
enum class ToastLength { Short, Long };

/// The phone that the game runs on.
class Device {
public:
    virtual ~Device() = default;

    virtual bool isOnline() const = 0;
    virtual int memoryMegabytes() const = 0;
    virtual std::string uniqueId() const = 0;
    virtual std::optional<std::string> advertisingId() const = 0;
    /// The English name of the system's language, such as "French".
    virtual std::string language() const = 0;

    virtual void keepScreenAwake() = 0;
    /// Opens an http or https address in the browser; any other address is refused.
    virtual void openAddress(std::string_view address) = 0;
    /// Shows a folder, given by its absolute path, in the file browser.
    virtual void openFolder(std::string_view path) = 0;
    /// Throws where the system has no such screen.
    virtual void openWifiPicker() = 0;
    virtual void toast(std::string_view text, ToastLength length) = 0;
    /// Writes to the system's log. Any thread may call it.
    virtual void log(LogLevel level, std::string_view line) = 0;
};

enum class Haptic {
    Default,
    Tap,
    Pop,
    Peek,
    Nope,
    Selection,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    Success,
    Failure
};

/// The vibration motor. It knows nothing of the player's vibration setting.
class Vibration {
public:
    virtual ~Vibration() = default;

    virtual void start() = 0;
    virtual void play(Haptic haptic) = 0;
    virtual void vibrate(int milliseconds) = 0;
    /// Pauses and pulses in turn, a pause first. A repeating pattern runs until it is cancelled.
    virtual void vibratePattern(std::span<const int> milliseconds, bool repeat) = 0;
    virtual void cancel() = 0;
};

Device& device();
Vibration& vibration();

} // namespace fb::platform
