/*
 * Small helpers that the game shares for stored skins, analytics, rewarded advertisements,
 * repeated taps and haptics.
 */
#include "games/physics_puzzles/vuzu_va_dodev/common.hpp"

#include "engine/settings/settings.hpp"
#include "games/physics_puzzles/vuzu_va_dodev/level_manager.hpp"
#include "monetization/monetization.hpp"
#include "shell/util/feedback.hpp"

namespace fb::vuzu_va_dodev {

namespace {

constexpr const char* analyticsName = "VuzuvaDodev";
constexpr const char* logPrefix = "ZeVivaz_";

} // namespace

int storedSkin(const char* key) {
    // With six skins, a stored 7 becomes 5 and -1 becomes 0.
    return std::clamp(settings::getInt(key), 0, lastSkin);
}

void report(const std::string& what) {
    sendGameEvent(analyticsName, what);
    FirebaseInitialize::LogEventGame(logPrefix + what);
}

void reportLevel(const std::string& what, const std::string& logged) {
    const int level = LevelManager::instance->currentLevelNumberToShow;
    // The first service gets the level as a field of its own, while the second has it joined to
    // the name: Complete at level 12 is logged as ZeVivaz_Complete12.
    sendGameEvent(analyticsName, "Level" + std::to_string(level), what);
    FirebaseInitialize::LogEventGame(logPrefix + (logged.empty() ? what : logged) + std::to_string(level));
    AdjustTrackingManager->Level = level;
}

void requestReward(const char* trackedAs, const char* placement, Action reward) {
    AdjustTrackingManager->notePlacement(trackedAs);
    MonetizationServices::Ads::ShowRewarded(std::move(reward), placement);
}

bool passTapGuard(Component& owner, bool& guard) {
    if (guard) return false;
    guard = true;
    // The timer keeps a reference to the flag, so pass a member of the owner and not a local
    // variable.
    owner.after(1, [&guard] { guard = false; });
    return true;
}

void playHaptic(Haptic pattern) {
    shell::hapticIfAllowed(pattern);
}

} // namespace fb::vuzu_va_dodev
