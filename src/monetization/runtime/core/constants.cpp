/*
 * Builds AdMob requests and test units, reads the advertising identifier, and keeps the logging
 * switch. The request follows the stored personalisation preference, and EnableLogs writes the
 * same setting that UseLogs reads.
 */
#include "monetization/runtime/core/constants.hpp"

#include "monetization/runtime/core/preferences.hpp"
#include "platform/device.hpp"

namespace fb::monetization::MonetizationConstants {
namespace {

constexpr std::string_view useLogsKey = "UseLogs";

} // namespace

platform::Admob::Request CreateAdRequest() {
    // AdMob's "npa" extra asks for non-personalised ads, so the value is the reverse of the
    // preference: consent gives "0", refusal gives "1". The preference is read for each request,
    // so a later change affects only new ones.
    return {.extras = {{"npa", MonetizationPreferences::PersonalizedAds.Get() ? "0" : "1"}}};
}

AdNetworkInfo GetAdmobTestAds() {
    // Banner and MRec share this unit.
    const std::string bannerUnit = "ca-app-pub-0000000000000000/9000000002";
    return {.AppKey = "not used in test mode",
            .AdUnitsInfo = {{AdFormat::CollapsibleBanner, "ca-app-pub-0000000000000000/9000000001"},
                            {AdFormat::Banner, bannerUnit},
                            {AdFormat::MRec, bannerUnit},
                            {AdFormat::Interstitial, "ca-app-pub-0000000000000000/9000000003"},
                            {AdFormat::Rewarded, "ca-app-pub-0000000000000000/9000000004"}}};
}

std::optional<std::string> GetAdvertisingID() {
    try {
        return platform::device().advertisingId();
    } catch (const std::exception&) {
        // Callers get nullopt in place of the exception, and so must manage without an identifier.
        return std::nullopt;
    }
}

bool UseLogs() {
    return settings::getInt(useLogsKey) == 1;
}

void EnableLogs() {
    platform::device().toast("Logs Enabled", platform::ToastLength::Short);
    // UseLogs compares with exactly 1, so the two must agree on this value.
    settings::setInt(useLogsKey, 1);
    settings::save();
}

} // namespace fb::monetization::MonetizationConstants
