#pragma once

#include "engine/core/object.hpp"
#include "engine/tween/handle.hpp"

#include <string>

namespace fb::vudad_azaror {

inline constexpr const char* sceneName = "VozazErediz";
inline constexpr const char* analyticsName = "vozazErediz";
/// The positions up to this one teach: their hint is free, and nothing is on offer.
inline constexpr int lastTutorialPosition = 2;

namespace keys {
inline constexpr const char* position = "CurrentLvvozazErediz";
inline constexpr const char* shownLevel = "currentLevelNumProgressiveCountingvozazErediz";
inline constexpr const char* lastAdvance = "CurrentLevelIndex";
inline constexpr const char* shopOffered = "HandPanelShown";
inline constexpr const char* skin = "CurrentHandSkinIndex";
inline constexpr const char* skinUnlocked = "VudadHandUnlocked_";
inline constexpr const char* coins = "Coins";
inline constexpr const char* sound = "Sound";
inline constexpr const char* musicOff = "BgMusicOff";
inline constexpr const char* cameraIntro = "ZoomEffectInStart";
inline constexpr const char* newFailureButtons = "NewBtnsInLevelFailed";
inline constexpr const char* zonedBackground = "ZoningBgColorTestApplied";
inline constexpr const char* fewerAds = "ShowAdOnTesting";
inline constexpr const char* settingsOut = "SettingClicked";
inline constexpr const char* levelListShown = "LevelSelectionAnimSet";
} // namespace keys

namespace tags {
inline constexpr const char* arm = "Line";
inline constexpr const char* wrapPoint = "WrapDot";
inline constexpr const char* marker = "Child";
inline constexpr const char* character = "OtherCharacter";
inline constexpr const char* target = "Target";
} // namespace tags

inline constexpr const char* pegName = "Hook";

bool isSwitchedOn(const char* key);
/// Runs the action at once or, with the camera intro on, when that is over.
void afterIntro(Component& owner, Action action);

/// Types into the text of an object, letter by letter.
Tween typeText(ObjectArg label, std::string text, float duration);
/// Scrolls the scroll view of an object: 1 is its top and 0 its bottom.
Tween scrollList(ObjectArg list, float from, float to, float duration);

/// Sends an event by its two routes.
void report(const std::string& group, const std::string& name, const std::string& gameEvent);

} // namespace fb::vudad_azaror
