/*
 * Keeps the registry of default values, runs the fetch from the remote service and answers typed
 * reads. Initialize hands over the defaults, and each answer from the service starts the next
 * step: fetch, check the status, activate, raise the events. Reads do not wait for any of this;
 * they try the service if its dependencies are available and fall back to the registry. The
 * runtime's own settings are read through the same path into a live record, refreshed after each
 * attempt. The service object and the record last for a run, until Dispose resets both.
 */
#include "monetization/runtime/remote/remote_config_manager.hpp"

#include "engine/core/log.hpp"
#include "engine/core/per_run.hpp"
#include "monetization/runtime/analytics/networks.hpp"
#include "monetization/runtime/core/configuration.hpp"
#include "monetization/runtime/core/message.hpp"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <concepts>
#include <limits>
#include <stdexcept>
#include <utility>

namespace fb::monetization::RemoteConfigManager {
namespace {

using FetchStatus = platform::RemoteConfig::FetchStatus;

// Narrows the service's 64-bit integer or double to T and throws std::out_of_range if it does not
// fit, which GetRemoteValue catches to fall back to the default. Asking for a 32-bit int when the
// service holds 3000000000 throws, as the largest is 2147483647.
template <class T>
T readFromService(const std::string& key) {
    const platform::RemoteConfig& service = platform::remoteConfig();
    // Has to come before the integral branch, because bool is an integral type too and
    // std::in_range does not accept it.
    if constexpr (std::same_as<T, bool>) {
        return service.readBool(key);
    } else if constexpr (std::integral<T>) {
        const std::int64_t number = service.readInteger(key);
        if (!std::in_range<T>(number)) throw std::out_of_range("The number is out of range");
        return static_cast<T>(number);
    } else if constexpr (std::floating_point<T>) {
        const double number = service.readNumber(key);
        if (std::abs(number) > std::numeric_limits<T>::max()) throw std::out_of_range("The number is out of range");
        return static_cast<T>(number);
    } else {
        return service.readText(key);
    }
}

// Logs a read and passes the result through unchanged, so it can wrap a return value. `step` tells
// which of the three sources in GetRemoteValue answered.
template <class T>
RemoteValue<T> logged(std::string_view step, const std::string& key, RemoteValue<T> result) {
    // Indexed by the number of FetchSource, so the order must match that enumeration.
    constexpr std::array sources{"StaticValue", "RemoteValue", "DefaultValue"};
    std::string value = fmt::to_string(result.Value);
    if constexpr (std::same_as<T, bool>) value = trueOrFalse(result.Value);
    Message::Log(Tag::Firebase, fmt::format("Zentil_{} RemoteValue of key '{}' is '{}' with source '{}'", step, key,
                                            value, sources.at(static_cast<std::size_t>(result.Source))));
    return result;
}

class FirebaseRemoteConfigService {
public:
    Event<> OnFetchComplete;
    Event<bool, const std::string&> OnFetchCompleteWithSuccess;

    const platform::RemoteConfig::Defaults& registered() const { return defaults; }

    void AddOrUpdateValue(const std::string& key, platform::RemoteConfig::Default value) {
        // `second` is true for a new key and false for a replaced one; a replacement takes effect
        // but is logged as a warning.
        if (defaults.insert_or_assign(key, std::move(value)).second) {
            Message::Log(Tag::Firebase, "RemoteKey Added : " + key);
        } else {
            Message::LogWarning(Tag::Firebase, "RemoteKey Updated : " + key);
        }
        log::info("defaults length {}", defaults.size());
    }

    void Initialize() {
        log::info("Zentil_Enabling firebase RemoteConfig");
        // The fetch waits for the service's callback. GetRemoteValue searches this same registry,
        // so a default added later still serves as a fallback.
        platform::remoteConfig().setDefaults(defaults, [this] { fetch(); });
    }

    // Tries the service, then the registry, then a zero value. If the service holds 3000000000 for
    // a key read as int with the int default 5, the first step throws and is logged, and the
    // second returns 5 marked DefaultValue.
    template <class T>
    RemoteValue<T> GetRemoteValue(const std::string& key) const {
        if (FirebaseAnalyticsNetwork::DependenciesAvailable()) {
            try {
                // The cast relies on the platform's sources being numbered like FetchSource.
                const auto source = static_cast<FetchSource>(platform::remoteConfig().sourceOf(key));
                return logged<T>("1st", key, {readFromService<T>(key), source});
            } catch (const std::exception& exception) {
                Message::LogError(Tag::Firebase, "Zentil_1st RemoteValue of key '" + key + "' failed!");
                Message::LogException(Tag::Firebase, exception);
            }
        }
        if (const auto found = defaults.find(key); found != defaults.end()) {
            return logged<T>("2nd", key, {std::get<T>(found->second), FetchSource::DefaultValue});
        }
        // An unknown key is not an error: the caller gets false, 0 or an empty text, marked
        // StaticValue.
        return logged<T>("3rd", key, {});
    }

private:
    // Listed in the order of the steps, because advanceTo compares them. A failed fetch stays at
    // Activating, and no step leads back, so another Initialize fetches nothing until Dispose puts
    // a fresh object in place.
    enum class Stage { SettingDefaults, Fetching, Activating, Done };

    void InvokeOnFetchComplete() { OnFetchComplete(); }
    void InvokeOnFetchCompleteWithhSuccess(bool success, const std::string& message) {
        OnFetchCompleteWithSuccess(success, message);
    }

    /// Moves on, unless the service has already answered this step.
    bool advanceTo(Stage next) {
        // The first answer to a fetch finds Fetching, below Activating, and passes. A repeated
        // answer finds Activating already there and is dropped, so the events are not raised
        // twice.
        if (stage >= next) return false;
        stage = next;
        return true;
    }

    void fetch() {
        if (!advanceTo(Stage::Fetching)) return;
        log::info("Zentil_RemoteConfig Fetching remote data...");
        platform::remoteConfig().fetch(0, [this](bool finished) { onFetched(finished); });
    }

    void onFetched(bool finished) {
        if (!advanceTo(Stage::Activating)) return;
        const FetchStatus status = platform::remoteConfig().lastFetchStatus();
        // An unfinished fetch is reported as such whatever the status says; the status counts just
        // for a finished one.
        if (!finished) {
            const std::string message = "RemoteConfig Retrieval hasn't finished.";
            log::error("Zentil_{}", message);
            InvokeOnFetchCompleteWithhSuccess(false, message);
        } else if (status != FetchStatus::Success) {
            const std::string message =
                fmt::format("Zentil_RemoteConfig FetchComplete was unsuccessful info.LastFetchStatus : {0}",
                            status == FetchStatus::Failure ? "Failure" : "Pending");
            log::error("{}", message);
            InvokeOnFetchCompleteWithhSuccess(false, message);
        } else {
            // Success is not announced yet: the handlers read values, so they have to wait for the
            // activation.
            platform::remoteConfig().activate([this] { onActivated(); });
        }
    }

    void onActivated() {
        if (!advanceTo(Stage::Done)) return;
        const std::string message =
            fmt::format("Zentil_RemoteConfig data loaded and ready for use. Last fetch time {0}.",
                        platform::remoteConfig().lastFetchTime());
        log::info("{}", message);
        // Raised before the event that refreshes the live record, so a handler here that calls
        // Configuration still gets the earlier record if there is one.
        InvokeOnFetchComplete();
        InvokeOnFetchCompleteWithhSuccess(true, message);
    }

    platform::RemoteConfig::Defaults defaults;
    Stage stage = Stage::SettingDefaults;
};

PerRun<FirebaseRemoteConfigService> remoteConfig;
PerRun<std::optional<RemoteConfiguration>> liveRecord;

// Lays the current settings text over the existing record, or over a fresh one the first time. An
// empty text changes nothing, and one that is rejected with std::invalid_argument is logged, so
// the caller gets a record in either case.
RemoteConfiguration& updatedRecord() {
    std::optional<RemoteConfiguration>& record = *liveRecord;
    if (!record) record.emplace();
    const std::string json = GetRemoteValue<std::string>(runtimeSettingsKey).Value;
    try {
        if (!json.empty()) record->overwriteFrom(json);
    } catch (const std::invalid_argument& exception) {
        Message::LogException(Tag::Firebase, exception);
    }
    return *record;
}

// Ignores the result of the attempt, so the record is refreshed after a failed fetch too.
void CreateAndUpdateConfig() {
    updatedRecord();
}

} // namespace

void AddOrUpdateValue(const std::string& key, platform::RemoteConfig::Default value) {
    remoteConfig->AddOrUpdateValue(key, std::move(value));
}

const platform::RemoteConfig::Defaults& registeredDefaults() {
    return remoteConfig->registered();
}

void Initialize() {
    // Subscribed before the fetch starts, so that the record follows its very first result.
    OnFetchCompleteWithSuccess().subscribe(CreateAndUpdateConfig);
    remoteConfig->Initialize();
}

// The fresh service object also starts again at SettingDefaults, which lets a later Initialize
// fetch.
void Dispose() {
    *liveRecord = std::nullopt;
    *remoteConfig = FirebaseRemoteConfigService();
}

Event<>& OnFetchComplete() {
    return remoteConfig->OnFetchComplete;
}

Event<bool, const std::string&>& OnFetchCompleteWithSuccess() {
    return remoteConfig->OnFetchCompleteWithSuccess;
}

template <class T>
RemoteValue<T> GetRemoteValue(const std::string& key) {
    return remoteConfig->GetRemoteValue<T>(key);
}

// The template's body is visible in this source file alone, so each type that other files read
// needs a line here; without one the program fails to link.
template RemoteValue<bool> GetRemoteValue(const std::string&);
template RemoteValue<int> GetRemoteValue(const std::string&);
template RemoteValue<std::int64_t> GetRemoteValue(const std::string&);
template RemoteValue<float> GetRemoteValue(const std::string&);
template RemoteValue<double> GetRemoteValue(const std::string&);
template RemoteValue<std::string> GetRemoteValue(const std::string&);

// Builds the record on the first read, even before a fetch has ended. The reference points into
// the live record, so it shows later refreshes and must not be kept past Dispose.
const RemoteConfiguration& Configuration() {
    const std::optional<RemoteConfiguration>& record = *liveRecord;
    return record ? *record : updatedRecord();
}

} // namespace fb::monetization::RemoteConfigManager
