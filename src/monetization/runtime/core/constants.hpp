#pragma once

#include "monetization/runtime/core/configuration.hpp"
#include "platform/admob.hpp"

/// Small helpers that the networks share.
namespace fb::monetization::MonetizationConstants {

/// A request that tells AdMob whether it may personalise.
platform::Admob::Request CreateAdRequest();
/// The units of test mode. There is none for app-open advertisements.
AdNetworkInfo GetAdmobTestAds();
/// Never throws.
std::optional<std::string> GetAdvertisingID();

bool UseLogs();
/// Turns the services' verbose logging on for this installation.
void EnableLogs();

} // namespace fb::monetization::MonetizationConstants
