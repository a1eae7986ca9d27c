/*
 * Fills the settings records from JSON assets. The constructor of Configurations calls load for
 * each path, and load parses the text and hands it to the read overload for that record's type.
 * Those overloads touch only members that are present, so the defaults from the declarations
 * survive. RemoteConfiguration can also be written out as JSON and updated from it later, through
 * the same overload.
 */
#include "monetization/runtime/core/configuration.hpp"

#include "engine/assets/assets.hpp"
#include "monetization/runtime/core/json_record.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace fb::monetization {
namespace {

using LogLevel = platform::Adjust::LogLevel;

void read(const JsonRecord& json, SDKConfiguration& sdk) {
    json.read("AutoInitialize", sdk.AutoInitialize);
}

void read(const JsonRecord& json, AdjustConfiguration& adjust) {
    json.read("AppToken", adjust.AppToken);
    json.readChoice("Environment", adjust.Environment, {"Sandbox", "Production"});
    json.readChoice("LogLevel", adjust.LogLevel, {"Verbose", "Debug", "Info", "Warn", "Error", "Assert", "Suppress"},
                    LogLevel::Verbose);
}

// Appends to AdUnitsInfo and doesn't clear it first, so it expects a fresh record.
void read(const JsonRecord& json, AdNetworkInfo& network) {
    json.read("AppKey", network.AppKey);
    // Without an "AdUnitsInfo" member the loop has no rounds, and TryGetAdUnitInfo then finds
    // nothing for this network.
    for (const JsonRecord& entry : json.records("AdUnitsInfo")) {
        AdUnitIdInfo& unit = network.AdUnitsInfo.emplace_back();
        // An entry without "AdType" stays an Interstitial, the default of AdUnitIdInfo.
        entry.readNamed("AdType", unit.AdType, AdFormat::CollapsibleBanner);
        entry.read("AdUnitId", unit.AdUnitId);
    }
}

void read(const JsonRecord& json, AdUnitsConfiguration& ads) {
    json.read("ShowAppopenOnLoad", ads.ShowAppopenOnLoad);
    json.read("TestAds", ads.TestAds);
    // If "BannerSettings" is missing, this is an empty record, and the three reads below leave the
    // defaults in place.
    const JsonRecord banner = json.record("BannerSettings");
    banner.readNamed("bannerSize", ads.BannerSettings.bannerSize, BannerSize::Simple_320x50);
    banner.readNamed("BannerPosition", ads.BannerSettings.BannerPosition, BannerPosition::Center);
    banner.readNamed("MrecPosition", ads.BannerSettings.MrecPosition, MRecPosition::CenterRight);
    read(json.record("Applovin"), ads.Applovin);
    read(json.record("Admob"), ads.Admob);
}

void read(const JsonRecord& json, ConsentConfiguration& consent) {
    json.read("UMPLoadingTimeout", consent.UMPLoadingTimeout);
    // The names stand in the order of DebugGeography's values. Whoever adds or moves a value there
    // must do the same here.
    json.readChoice("Geography", consent.Geography, {"Disabled", "GDPR", "Other"});
    // A list in the asset replaces the default list as a whole; the two are not merged.
    json.read("DeviceIds", consent.DeviceIds);
}

void read(const JsonRecord& json, InternetPanelConfiguration& internet) {
    // These names follow the order of PanelVisibility, and the two must change together.
    json.readChoice("Visibility", internet.Visibility, {"ViaCode", "UpdateLoop"});
    json.read("PauseTimeScale", internet.PauseTimeScale);
    json.read("MuteAudioListener", internet.MuteAudioListener);
    json.read("PanelPath", internet.PanelPath);
}

void read(const JsonRecord& json, PrivacyConfiguration& privacy) {
    json.read("PrivacyPolicyLink", privacy.PrivacyPolicyLink);
    json.read("PrivacyPolicyTerm", privacy.PrivacyPolicyTerm);
    json.read("PanelPath", privacy.PanelPath);
}

// Serves both the asset and overwriteFrom. A missing member leaves the field as it is, which means
// the default in the first case and the present setting in the second.
void read(const JsonRecord& json, RemoteConfiguration& remote) {
    json.read("ShowInternetPopup", remote.ShowInternetPopup);
    json.read("UseAdmobCollapsible", remote.UseAdmobCollapsible);
    json.read("DelayInterstitialOnRewardedAd", remote.DelayInterstitialOnRewardedAd);
    json.read("DisableMaxOn2GBDevices", remote.DisableMaxOn2GBDevices);
    json.read("NextInterstitialDelay", remote.NextInterstitialDelay);
}

void read(const JsonRecord& json, AppMetricaConfiguration& appMetrica) {
    json.read("ApiKey", appMetrica.ApiKey);
    json.read("Logs", appMetrica.Logs);
    json.read("CrashReporting", appMetrica.CrashReporting);
    json.read("NativeCrashReporting", appMetrica.NativeCrashReporting);
    json.read("SessionsAutoTracking", appMetrica.SessionsAutoTracking);
    json.read("SessionTimeout", appMetrica.SessionTimeout);
}

// The path serves twice: it picks the asset, and it names the source in errors. For example,
// path::Adjust loads "monetization/data/Configurations/AdjustToken.json", and an error in it
// starts with "Configurations/AdjustToken".
template <class Record>
void load(std::string_view path, Record& record) {
    read(JsonRecord::parse(assets::text(fmt::format("monetization/data/{}.json", path)), std::string(path)), record);
}

} // namespace

// Returns a copy, which stays valid whatever happens to the list, or nullopt if the network has no
// unit of this format. Order in the asset matters: of two Banner entries, the second is never
// returned.
std::optional<AdUnitIdInfo> AdNetworkInfo::TryGetAdUnitInfo(AdFormat type) const {
    const auto found = std::ranges::find(AdUnitsInfo, type, &AdUnitIdInfo::AdType);
    return found == AdUnitsInfo.end() ? std::nullopt : std::optional(*found);
}

// The member names must match those that the read overload looks for, or overwriteFrom would pass
// over them. Doubled braces are fmt's way to write a literal one. With the defaults, the text ends
// in "NextInterstitialDelay":10}.
std::string RemoteConfiguration::toJson() const {
    return fmt::format(R"({{"ShowInternetPopup":{},"UseAdmobCollapsible":{},"DelayInterstitialOnRewardedAd":{},)"
                       R"("DisableMaxOn2GBDevices":{},"NextInterstitialDelay":{}}})",
                       ShowInternetPopup, UseAdmobCollapsible, DelayInterstitialOnRewardedAd, DisableMaxOn2GBDevices,
                       NextInterstitialDelay);
}

void RemoteConfiguration::overwriteFrom(std::string_view json) {
    // Reading goes into a copy, since a wrong value may turn up after other fields have been set.
    // Given {"NextInterstitialDelay":30}, only that field changes; given a string there, the read
    // throws before the copy is assigned back.
    RemoteConfiguration updated = *this;
    read(JsonRecord::parse(json, "The runtime's remote settings"), updated);
    *this = updated;
}

Configurations::Configurations() {
    namespace path = MonetizationConfigurationsPath;
    // The first asset that fails ends the constructor with its exception, so no half-loaded
    // Configurations exists.
    load(path::SDK, sdk);
    load(path::Adjust, adjust);
    load(path::AdUnits, adUnits);
    load(path::Consent, consent);
    load(path::Internet, internet);
    load(path::Privacy, privacy);
    load(path::Remote, remote);
    load(path::AppMetrica, appMetrica);
}

} // namespace fb::monetization
