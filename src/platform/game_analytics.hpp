/*
 * Declares the calls for design, progression and resource events and for reading remote values
 * with a fallback, all pure virtual, so callers work with whichever implementation gameAnalytics()
 * returns.
 */
#pragma once

#include <string>
#include <string_view>

namespace fb::platform {

// LocalGameAnalytics uses these values as indexes into its table of names, so a change of order
// here must be made there too.
enum class ProgressionStatus { Start, Complete, Fail };
enum class ResourceFlow { Source, Sink };

struct ResourceEvent {
    ResourceFlow flow;
    std::string currency;
    float amount;
    std::string itemType;
    std::string itemId;
};

/// The one analytics service that games call directly.
class GameAnalytics {
public:
    virtual ~GameAnalytics() = default;

    virtual void initialize() = 0;
    virtual void subscribeToMaxImpressions() = 0;

    virtual void designEvent(std::string_view name) = 0;
    virtual void progressionEvent(ProgressionStatus status, std::string_view name) = 0;
    virtual void resourceEvent(const ResourceEvent& event) = 0;

    virtual void applyRemoteConfig() = 0;
    virtual bool isRemoteConfigReady() const = 0;
    /// May throw.
    virtual std::string remoteValue(std::string_view key, std::string_view fallback) const = 0;
};

GameAnalytics& gameAnalytics();

} // namespace fb::platform
