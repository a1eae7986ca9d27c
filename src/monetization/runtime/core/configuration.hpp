#pragma once

#include "engine/core/per_run.hpp"
#include "monetization/runtime/ads/ad_types.hpp"
#include "platform/analytics.hpp"

#include <optional>
#include <string>
#include <vector>

// The build's settings for the runtime. Each record is read from an asset, whose missing members keep the defaults
// given here. The keys and tokens in them are secrets: never log, show or store one.
namespace fb::monetization {

constexpr const char* runtimeVersion = "5.4.0";

struct SDKConfiguration {
    bool AutoInitialize = true;
};

struct AdjustConfiguration {
    std::string AppToken;
    platform::Adjust::Environment Environment = platform::Adjust::Environment::Sandbox;
    platform::Adjust::LogLevel LogLevel = platform::Adjust::LogLevel::Info;
};

struct BannerInfo {
    BannerSize bannerSize = BannerSize::Adaptive;
    fb::BannerPosition BannerPosition = fb::BannerPosition::Top;
    MRecPosition MrecPosition = MRecPosition::Top;
};

struct AdUnitIdInfo {
    AdFormat AdType = AdFormat::Interstitial;
    std::string AdUnitId;
};

struct AdNetworkInfo {
    std::string AppKey;
    std::vector<AdUnitIdInfo> AdUnitsInfo;

    /// The first entry of a format.
    std::optional<AdUnitIdInfo> TryGetAdUnitInfo(AdFormat type) const;
};

struct AdUnitsConfiguration {
    bool ShowAppopenOnLoad = true;
    bool TestAds = false;
    BannerInfo BannerSettings;
    AdNetworkInfo Applovin;
    AdNetworkInfo Admob;
};

enum class DebugGeography { Disabled, GDPR, Other };

struct ConsentConfiguration {
    int UMPLoadingTimeout = 10;
    DebugGeography Geography = DebugGeography::Disabled;
    std::vector<std::string> DeviceIds{"SIMULATOR", "0A1B2C3D4E5F60718293A4B5C6D7E8F9",
                                       "F9E8D7C6B5A4938271605F4E3D2C1B0A"};
};

enum class PanelVisibility { ViaCode, UpdateLoop };

struct InternetPanelConfiguration {
    PanelVisibility Visibility = PanelVisibility::ViaCode;
    bool PauseTimeScale = true;
    bool MuteAudioListener = true;
    std::string PanelPath;
};

struct PrivacyConfiguration {
    std::string PrivacyPolicyLink;
    std::string PrivacyPolicyTerm;
    std::string PanelPath;
};

/// Also the record behind the remote key "AdsSettings540".
struct RemoteConfiguration {
    bool ShowInternetPopup = true;
    bool UseAdmobCollapsible = true;
    bool DelayInterstitialOnRewardedAd = true;
    bool DisableMaxOn2GBDevices = true;
    int NextInterstitialDelay = 10;

    std::string toJson() const;
    /// Sets the fields that the text has members for. A faulty text throws and changes nothing.
    void overwriteFrom(std::string_view json);
};

struct AppMetricaConfiguration {
    std::string ApiKey;
    bool Logs = false;
    bool CrashReporting = true;
    bool NativeCrashReporting = true;
    bool SessionsAutoTracking = true;
    int SessionTimeout = 10;
};

namespace MonetizationConfigurationsPath {

constexpr std::string_view SDK = "Configurations/SDKConfiguration";
constexpr std::string_view Adjust = "Configurations/AdjustToken";
constexpr std::string_view AdUnits = "Configurations/AdUnitsSettings";
constexpr std::string_view Consent = "Configurations/ConsentDebugging";
constexpr std::string_view Internet = "Configurations/InternetPopupSettings";
constexpr std::string_view Privacy = "Configurations/PrivacyPolicyPanel";
constexpr std::string_view Remote = "Configurations/DefaultRemoteSettings";
constexpr std::string_view AppMetrica = "Configurations/AppMetricaSettings";

} // namespace MonetizationConfigurationsPath

/// The eight assets, loaded together. A missing or faulty one throws an error that names it.
struct Configurations {
    Configurations();

    SDKConfiguration sdk;
    AdjustConfiguration adjust;
    AdUnitsConfiguration adUnits;
    ConsentConfiguration consent;
    InternetPanelConfiguration internet;
    PrivacyConfiguration privacy;
    RemoteConfiguration remote;
    AppMetricaConfiguration appMetrica;
};

inline PerRun<Configurations> configurations;

} // namespace fb::monetization
