/*
 * Owns one network's service and its units, and initialises the units once the service reports
 * that it has started.
 */
#include "monetization/runtime/ads/network_controller.hpp"

#include "monetization/runtime/core/thread_dispatcher.hpp"

namespace fb::monetization {

AdNetworkController::AdNetworkController(std::vector<std::unique_ptr<AdUnit>> units,
                                         std::unique_ptr<IAdNetworkService> service, AdNetworkInfo info)
    : adNetwork(std::move(service)), adUnits(std::move(units)), adUnitInfo(std::move(info)) {}

void AdNetworkController::Initialize() {
    adNetwork->Initialize(adUnitInfo.AppKey, onMainThread(*this, &AdNetworkController::OnCompelete));
}

void AdNetworkController::OnCompelete() {
    // A repeated report must not initialise the units twice.
    if (isInitialized) return;
    for (const auto& unit : adUnits) {
        // A format without an entry in the network's settings is skipped, and its unit stays
        // uninitialised.
        if (const auto info = adUnitInfo.TryGetAdUnitInfo(unit->AdType())) unit->Initialize(info->AdUnitId);
    }
    isInitialized = true;
}

} // namespace fb::monetization
