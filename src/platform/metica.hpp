#pragma once

#include "platform/ad_kind.hpp"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace fb::platform {

/// Metica's layer over MAX for interstitial and rewarded advertisements. It answers on any thread.
class MeticaAds {
public:
    enum class Status { Normal, Holdout, HoldoutDueToError };
    /// Only interstitials raise `paid`. A failure to show raises nothing.
    struct Listener {
        using Handler = std::function<void(const AdInfo&)>;
        Handler loaded;
        std::function<void(const std::string& message)> loadFailed;
        Handler hidden;
        Handler rewarded;
        Handler paid;
    };

    virtual ~MeticaAds() = default;

    virtual void setUserId(std::string_view id) = 0;
    /// May throw.
    virtual void start(std::function<void(Status)> done) = 0;

    virtual void listen(AdKind kind, Listener listener) = 0;
    virtual void load(AdKind kind) = 0;
    virtual bool isReady(AdKind kind) const = 0;
    virtual void show(AdKind kind) = 0;

    // What MAX did by itself for a player who is held out of the layer.
    virtual void notifyLoadAttempt(std::string_view unit) = 0;
    virtual void notifyLoadFailed(std::string_view unit, std::string_view message) = 0;
    virtual void notifyLoadSuccess(const AdInfo& ad) = 0;
    virtual void notifyShowSuccess(const AdInfo& ad) = 0;
};

/// Metica's configuration service. It answers on the main thread.
class MeticaConfig {
public:
    struct Answer {
        std::string RawContent;
        std::optional<std::string> error;
    };

    virtual ~MeticaConfig() = default;

    virtual void request(const std::vector<std::string>& keys, std::function<void(const Answer&)> done) = 0;
};

MeticaAds& meticaAds();
MeticaConfig& meticaConfig();

} // namespace fb::platform
