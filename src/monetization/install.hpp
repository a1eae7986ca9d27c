#pragma once

namespace fb {
class Object;
}

/// Monetization as the application and the hub's scene see it.
namespace fb::monetization {

/// Counts the session and creates the analytics networks. Call it before the first scene, after platform::install.
void install();
/// Starts the runtime. Call it when the first scene's objects have woken, before they start.
void start();

/// Adds what the hub must carry: `FirebaseInitialize`, `AdsTimerAndCallBack`, `MeticaRemoteConfigService`,
/// `FacebookInit` and `AvoidAppOpen`, each on an object of its own.
void addHubObjects(Object& scene);

} // namespace fb::monetization
