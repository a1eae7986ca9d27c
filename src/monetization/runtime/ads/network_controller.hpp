#pragma once

#include "monetization/runtime/ads/ad_units.hpp"

#include <memory>

namespace fb::monetization {

/// Starts an outside advertising service.
class IAdNetworkService : public Tracked {
public:
    virtual ~IAdNetworkService() = default;
    /// `onInitialized` may be called on any thread, or never.
    virtual void Initialize(const std::string& appID, Action onInitialized) = 0;
};

/// Binds a service to its units, which get their identifiers once the service is ready.
class AdNetworkController : public Tracked {
public:
    AdNetworkController(std::vector<std::unique_ptr<AdUnit>> units, std::unique_ptr<IAdNetworkService> service,
                        AdNetworkInfo info);

    void Initialize();
    bool IsInitialized() const { return isInitialized; }

    /// The unit of a format if it has an identifier, or null.
    template <class Unit>
    Unit* GetAdType() const {
        return find<Unit>(true);
    }
    /// The unit of a format, with an identifier or without.
    template <class Unit>
    Unit* GetAdType2() const {
        return find<Unit>(false);
    }

private:
    void OnCompelete();

    template <class Unit>
    Unit* find(bool needsId) const {
        for (const auto& unit : adUnits) {
            auto* found = dynamic_cast<Unit*>(unit.get());
            if (found && !(needsId && found->IsAdUnitEmpty())) return found;
        }
        log::warning("No ad found for type : {}", Unit::typeName);
        return nullptr;
    }

    std::unique_ptr<IAdNetworkService> adNetwork;
    std::vector<std::unique_ptr<AdUnit>> adUnits;
    AdNetworkInfo adUnitInfo;
    bool isInitialized = false;
};

std::unique_ptr<AdNetworkController> makeAppLovinNetwork(AdNetworkInfo info, bool testAds);
std::unique_ptr<AdNetworkController> makeAdmobNetwork(AdNetworkInfo info);

} // namespace fb::monetization
