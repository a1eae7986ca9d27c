/*
 * Builds lines such as "[Admob] text" for the device's log, where the level comes from the
 * function called and an exception is first flattened into an error line.
 */
#include "monetization/runtime/core/message.hpp"

#include "platform/device.hpp"

#include <fmt/format.h>

#include <array>

namespace fb::monetization::Message {
namespace {

void write(platform::LogLevel level, Tag tag, std::string_view message) {
    // The names follow the order of the enumerators in Tag, because the tag's number is the index:
    // Tag::UMP is 3 and picks "UMP". A tag without a name here would make `at` throw
    // std::out_of_range.
    constexpr std::array tags{"SDK",        "Admob",         "Applovin",    "UMP",         "Firebase",   "Adjust",
                              "Appmetrica", "GameAnalytics", "CustomEvent", "InAppReview", "Dispatcher", "AppCycle",
                              "ATT"};
    platform::device().log(level, fmt::format("[{0}] {1}", tags.at(static_cast<std::size_t>(tag)), message));
}

} // namespace

void Log(Tag tag, std::string_view message) {
    write(platform::LogLevel::Message, tag, message);
}

void LogWarning(Tag tag, std::string_view message) {
    write(platform::LogLevel::Warning, tag, message);
}

void LogError(Tag tag, std::string_view message) {
    write(platform::LogLevel::Error, tag, message);
}

void LogException(Tag tag, const std::exception& exception) {
    LogError(tag, fmt::format("Exception > Message : {}, StackTrace : unavailable", exception.what()));
}

} // namespace fb::monetization::Message
