#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fb {

/// A day of the calendar.
struct Date {
    int year = 1970;
    int month = 1;
    int day = 1;

    /// Reads and writes "yyyy-MM-dd".
    static std::optional<Date> parse(std::string_view text);
    std::string text() const;
    int daysSince(Date earlier) const;
    auto operator<=>(const Date&) const = default;
};

} // namespace fb

/// Game time is scaled and stops with the game; unscaled time counts the frames' own length; real time also runs on
/// while the application is in the background.
namespace fb::clock {

inline constexpr float fixedDelta = 0.02f;
/// The most time that one frame may carry, so that a stall does not make the game leap.
inline constexpr float longestDelta = 0.1f;

double now();
/// The game time that this frame carries, or `fixedDelta` inside a physics step.
float delta();
double unscaledNow();
float unscaledDelta();
double realNow();
std::uint64_t frame();

float timeScale();
void setTimeScale(float scale);
/// How far game time has run beyond the last physics step, from 0 to 1 steps.
float stepFraction();

/// Seconds since 1970 in UTC. It moves with real time.
double unixTime();
void setUnixTime(double seconds);
/// The present instant in ticks of 100 ns since 1601.
std::int64_t fileTime();
/// The local date, and the seconds since its midnight.
Date today();
double timeOfDay();

/// Lets real time go by without a frame.
void passRealTime(double seconds);

} // namespace fb::clock
