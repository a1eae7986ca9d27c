#pragma once

#include "engine/core/event.hpp"
#include "platform/firebase.hpp"

#include <string>

namespace fb::monetization {

struct RemoteConfiguration;

enum class FetchSource { StaticValue, RemoteValue, DefaultValue };

template <class T>
struct RemoteValue {
    T Value{};
    FetchSource Source = FetchSource::StaticValue;
};

/// Remote settings: a registry of defaults, one fetch a run, and typed reads.
namespace RemoteConfigManager {

constexpr const char* runtimeSettingsKey = "AdsSettings540";

void AddOrUpdateValue(const std::string& key, platform::RemoteConfig::Default value);
const platform::RemoteConfig::Defaults& registeredDefaults();
/// Hands the defaults to the service and fetches. There is no retry.
void Initialize();
/// Forgets the defaults, the handlers and the live record.
void Dispose();

/// Raised after a successful fetch only.
Event<>& OnFetchComplete();
/// Raised at the end of every attempt, with its success and a message.
Event<bool, const std::string&>& OnFetchCompleteWithSuccess();

/// The service's value, else the registered default, else zero. T is bool, int, std::int64_t, float, double or
/// std::string. Falling back to a default that was registered as another type throws std::bad_variant_access.
template <class T>
RemoteValue<T> GetRemoteValue(const std::string& key);

/// The runtime's own settings, as of the last fetch attempt.
const RemoteConfiguration& Configuration();

} // namespace RemoteConfigManager
} // namespace fb::monetization
