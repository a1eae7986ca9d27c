/*
 * Starts the AppLovin side in a fixed order: device check, test device, Metica, then MAX, and only
 * then the units, through the callback that the controller supplies. If the device check or
 * Metica's start stops the chain, that callback is not run and the units stay uninitialised.
 */
#include "monetization/runtime/ads/applovin_units.hpp"
#include "monetization/runtime/ads/network_controller.hpp"
#include "monetization/runtime/analytics/analytics_manager.hpp"
#include "monetization/runtime/core/constants.hpp"
#include "monetization/runtime/core/message.hpp"
#include "monetization/runtime/remote/remote_config_manager.hpp"
#include "platform/device.hpp"
#include "platform/max.hpp"

#include <fmt/format.h>

namespace fb::monetization {
namespace {

// The limit is inclusive: a device that reports 2048 is turned away, one that reports 2049 is not.
constexpr int smallDeviceMegabytes = 2048;

/// Starts the Metica layer, and then MAX.
class AdNetworkAppLovin : public IAdNetworkService {
public:
    explicit AdNetworkAppLovin(bool testAds) : testAds(testAds) {}

    // Public so that the factory can give the units a reference to it.
    AdNetworkMetica MeticaSDK;

    void Initialize(const std::string&, Action onInitialized) override {
        if (RemoteConfigManager::Configuration().DisableMaxOn2GBDevices &&
            platform::device().memoryMegabytes() <= smallDeviceMegabytes) {
            Message::LogWarning(Tag::Applovin,
                                "Zentil_Failed to initialize MAX because 2GB devices are disabled via remote config!");
            return;
        }
        Message::Log(Tag::Applovin, "Zentil_ApplovingInitializing...");
        if (const auto id = testAds ? MonetizationConstants::GetAdvertisingID() : std::nullopt) {
            // Set before MAX starts, and only when test advertisements are on and the device
            // yields an identifier.
            platform::max().setTestDevice(*id);
        }
        try {
            MeticaSDK.InitializeAsync(callback(*this, &AdNetworkAppLovin::startMax, std::move(onInitialized)));
        } catch (const std::exception&) { // NOLINT(bugprone-empty-catch): AdMob then serves every format.
        }
    }

private:
    // Runs once Metica's assignment is known, so the units can rely on it when MAX reports that it
    // has started.
    void startMax(const Action& onInitialized) {
        const std::string_view enabled = trueOrFalse(MeticaSDK.IsMeticaAdsEnabled());
        // MAX may now raise events on other threads, which is why listeners have to be wrapped in
        // onMainThread.
        platform::max().setEventsOnMainThread(false);
        platform::max().setVerboseLogging(MonetizationConstants::UseLogs());
        platform::max().start([onInitialized, enabled] {
            onInitialized();
            Message::Log(Tag::Applovin,
                         fmt::format("Zentil_ApplovingSuccessfully Initialized_IsMeticaAdsEnabled_{}", enabled));
        });
        // Doubled braces are literal in fmt, so the text is a JSON object, for instance with
        // "Assignment":"Holdout".
        const NestedMap assignment{
            fmt::format(R"({{"Enabled":"{}","Assignment":"{}"}})", enabled, MeticaSDK.AssignmentStatus())};
        AnalyticsManager::SendRuntimeEvent({"Metica", assignment});
    }

    bool testAds;
};

} // namespace

std::unique_ptr<AdNetworkController> makeAppLovinNetwork(AdNetworkInfo info, bool testAds) {
    auto service = std::make_unique<AdNetworkAppLovin>(testAds);
    std::vector<std::unique_ptr<AdUnit>> units;
    // The reference stays valid when service is moved below, because only the pointer moves and
    // not the object. The order here is the order in which the controller initialises the units.
    units.push_back(makeApplovinInterstitial(service->MeticaSDK));
    units.push_back(makeApplovinRewarded(service->MeticaSDK));
    units.push_back(makeApplovinAppopen());
    units.push_back(makeApplovinBanner());
    units.push_back(makeApplovinMRec());
    return std::make_unique<AdNetworkController>(std::move(units), std::move(service), std::move(info));
}

} // namespace fb::monetization
