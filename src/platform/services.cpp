/*
 * Holds one set of platform services for the current run and hands each out by reference.
 * install() must come first: every accessor goes through require(), which throws while its pointer
 * is empty.
 */
#include "platform/services.hpp"

#include "engine/core/per_run.hpp"

#include <stdexcept>

namespace fb::platform {
namespace {

PerRun<Services> installed;

// The check is made per service, so a partly filled set works until one of its empty members is
// asked for.
template <class Service>
Service& require(const std::unique_ptr<Service>& service) {
    if (!service) throw std::logic_error("A platform service was used before platform::install");
    return *service;
}

} // namespace

// Replaces the whole set. Services installed earlier in the run are destroyed, so references to
// them must not be kept across this call, and a member left empty here does not fall back to its
// predecessor.
void install(Services services) {
    *installed = std::move(services);
}

Device& device() {
    return require(installed->device);
}

Vibration& vibration() {
    return require(installed->vibration);
}

Review& review() {
    return require(installed->review);
}

PackDelivery& packDelivery() {
    return require(installed->packDelivery);
}

InGameAds& inGameAds() {
    return require(installed->inGameAds);
}

GameAnalytics& gameAnalytics() {
    return require(installed->gameAnalytics);
}

RemoteConfig& remoteConfig() {
    return require(installed->remoteConfig);
}

FirebaseAnalytics& firebaseAnalytics() {
    return require(installed->firebaseAnalytics);
}

AppMetrica& appMetrica() {
    return require(installed->appMetrica);
}

Adjust& adjust() {
    return require(installed->adjust);
}

Facebook& facebook() {
    return require(installed->facebook);
}

ConsentPlatform& consentPlatform() {
    return require(installed->consentPlatform);
}

Max& max() {
    return require(installed->max);
}

Admob& admob() {
    return require(installed->admob);
}

MeticaAds& meticaAds() {
    return require(installed->meticaAds);
}

MeticaConfig& meticaConfig() {
    return require(installed->meticaConfig);
}

} // namespace fb::platform
