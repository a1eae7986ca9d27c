/*
 * Brings monetization up in separate steps: `install` defines the panel templates before it
 * activates the runtime, `start` follows later, and `addHubObjects` gives the hub's scene its
 * components.
 */
#include "monetization/install.hpp"

#include "engine/core/object.hpp"
#include "monetization/app/ads_timer.hpp"
#include "monetization/app/firebase_initialize.hpp"
#include "monetization/app/metica_remote_config.hpp"
#include "monetization/runtime/ads/ad_components.hpp"
#include "monetization/runtime/consent/panel_templates.hpp"
#include "monetization/runtime/core/facebook_init.hpp"
#include "monetization/runtime/core/start_up.hpp"

namespace fb::monetization {

void install() {
    definePanelTemplates();
    MonetizationInitializeOnLoad::Activate();
}

void start() {
    MonetizationInitializeOnLoad::OnGameInitialized();
}

void addHubObjects(Object& scene) {
    scene.addChild("FirebaseInitialize").add<FirebaseInitialize>();
    scene.addChild("AdsTimerAndCallBack").add<AdsTimerAndCallBack>();
    scene.addChild("MeticaRemoteConfigService").add<MeticaRemoteConfigService>();
    scene.addChild("FacebookInit").add<FacebookInit>();
    // `AvoidAppOpen` deactivates the object it sits on, which would switch off a component sharing
    // that object.
    scene.addChild("AvoidAppOpen").add<AvoidAppOpen>();
}

} // namespace fb::monetization
