#pragma once

#include "platform/admob.hpp"
#include "platform/analytics.hpp"
#include "platform/consent.hpp"
#include "platform/device.hpp"
#include "platform/firebase.hpp"
#include "platform/game_analytics.hpp"
#include "platform/in_game_ads.hpp"
#include "platform/max.hpp"
#include "platform/metica.hpp"
#include "platform/store.hpp"

#include <memory>

namespace fb::platform {

/// Everything outside the game. A store build fills in real services where local/ puts its stand-ins.
struct Services {
    std::unique_ptr<Device> device;
    std::unique_ptr<Vibration> vibration;
    std::unique_ptr<Review> review;
    std::unique_ptr<PackDelivery> packDelivery;
    std::unique_ptr<InGameAds> inGameAds;
    std::unique_ptr<GameAnalytics> gameAnalytics;
    std::unique_ptr<RemoteConfig> remoteConfig;
    std::unique_ptr<FirebaseAnalytics> firebaseAnalytics;
    std::unique_ptr<AppMetrica> appMetrica;
    std::unique_ptr<Adjust> adjust;
    std::unique_ptr<Facebook> facebook;
    std::unique_ptr<ConsentPlatform> consentPlatform;
    std::unique_ptr<Max> max;
    std::unique_ptr<Admob> admob;
    std::unique_ptr<MeticaAds> meticaAds;
    std::unique_ptr<MeticaConfig> meticaConfig;
};

/// Makes these the services of this run, which `device()`, `admob()` and the rest hand out.
void install(Services services);

} // namespace fb::platform
