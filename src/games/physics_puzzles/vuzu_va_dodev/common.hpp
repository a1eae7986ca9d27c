#pragma once

#include <string>

#include "engine/core/core.hpp"
#include "platform/device.hpp"

namespace fb::vuzu_va_dodev {

inline constexpr const char* sceneName = "GameplayDraw";
/// Whatever has this tag kills the enemies that it touches.
inline constexpr const char* crushingTag = "EnemyHittingElements";
inline constexpr int levelCount = 30;
inline constexpr int skinCount = 6;
inline constexpr int lastSkin = skinCount - 1;
inline constexpr int ballCount = 9;
/// The game as the advertising services know it.
inline constexpr const char* adPlacement = "VuzuVaDodev";

namespace keys {
inline constexpr const char* levelIndex = "CurrentLvlVuzuVaDodev";
inline constexpr const char* shownLevel = "currentLevelNumProgressiveCounting";
inline constexpr const char* coins = "Coins";
inline constexpr const char* skinProgress = "CurrentLevelNum";
inline constexpr const char* unlockedSkin = "CurrentCharacterIndex";
inline constexpr const char* selectedSkin = "CurrentSelectedId";
inline constexpr const char* allSkinsUnlocked = "LoopCompleted";
inline constexpr const char* shopIntroduced = "ShopIndicationShown";
inline constexpr const char* ballOwned = "VuzuBallOwned";
inline constexpr const char* selectedBall = "VuzuBallSelected";
inline constexpr const char* firstAdTest = "FirstAdLaunchTest";
inline constexpr const char* adOnScreenTest = "AdOnScreenAppearTest";
inline constexpr const char* fixedAdsTest = "FixedAdsTest";
inline constexpr const char* skinButtonTest = "SkinBtnTest";
inline constexpr const char* timerAdsTest = "TimerAdsTestPrefVal";
} // namespace keys

/// The skin index that is stored under a key, held within the skins that there are.
int storedSkin(const char* key);

/// These two tell both analytics services.
void report(const std::string& what);
void reportLevel(const std::string& what, const std::string& logged = {});

void requestReward(const char* trackedAs, const char* placement, Action reward);

/// Sets a flag of `owner` for a second, against repeated taps. False if it was set already.
bool passTapGuard(Component& owner, bool& guard);

using platform::Haptic;
/// Every haptic of the game, the free-coins panel's included; none while the player has switched vibration off.
void playHaptic(Haptic pattern);

} // namespace fb::vuzu_va_dodev
