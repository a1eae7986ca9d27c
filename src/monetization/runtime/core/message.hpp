#pragma once

#include <exception>
#include <string_view>

namespace fb::monetization {

/// The area of the runtime that a log line comes from.
enum class Tag {
    SDK,
    Admob,
    Applovin,
    UMP,
    Firebase,
    Adjust,
    Appmetrica,
    GameAnalytics,
    CustomEvent,
    InAppReview,
    Dispatcher,
    AppCycle,
    ATT
};

/// The runtime's log, which goes to the device's own, unfiltered. Any thread may write to it.
namespace Message {

void Log(Tag tag, std::string_view message);
void LogWarning(Tag tag, std::string_view message);
void LogError(Tag tag, std::string_view message);
void LogException(Tag tag, const std::exception& exception);

} // namespace Message

/// A flag as log lines and analytics spell it.
constexpr std::string_view trueOrFalse(bool value) {
    return value ? "True" : "False";
}

} // namespace fb::monetization
