#pragma once

#include "engine/core/object.hpp"
#include "engine/core/per_run.hpp"

namespace fb::zorb {

class shop_button_script;

inline constexpr char classicScene[] = "ZORB_Gameplay";
inline constexpr char badgeScene[] = "ZORB_Gameplay_Badges";
inline constexpr char selectionScene[] = "ZORB_Selection";
inline constexpr char levelResources[] = "LevelsZorb/";
inline constexpr char levelPack[] = "levelszorb";

namespace keys {
inline constexpr char top[] = "ZORB_top_level_num";
inline constexpr char position[] = "ZORB_current_level";
inline constexpr char allPlayed[] = "All_Levels_Played";
inline constexpr char variant[] = "New_Game_Play";
inline constexpr char hints[] = "ZORB_hints";
// For these three, 0 is on.
inline constexpr char sound[] = "ZORB_Sound";
inline constexpr char music[] = "ZORB_Music";
inline constexpr char vibration[] = "ZORB_Vibration";
} // namespace keys

/// What a pending rewarded advertisement is for.
namespace rewards {
inline constexpr char avatar[] = "rewarded_for_unlock_avatar";
inline constexpr char pencil[] = "rewarded_for_unlock_pencil";
inline constexpr char hint[] = "rewarded_for_hint";
inline constexpr char shop[] = "shop_rewarded_for_hint";
} // namespace rewards

/// What the mode carries from one load of its scenes to the next.
struct ModeState {
    /// The level's number; from a win until the next load, the next position in the order.
    int currentLevel = 0;
    /// All levels have been played, and this run has chosen a random one.
    bool on_going_user = false;
    /// The next or the replay button asked for the coming load.
    bool isCarryingOn = false;
    std::string rew_string;
    Ref<shop_button_script> selectedShopBtn;
    bool is_color_code_get = false;
    bool rate_us_to_be_shown = false;
    bool is_scene_switch = false;
    bool Zorb_PlayFirst = false;
    bool stickman_PlayFirst = false;
};

inline PerRun<ModeState> ZorbGameManager;

int levelsWon();
int storedPosition();
bool allLevelsPlayed();
bool isBadgeVariant();
/// Whether one of the mode's three settings is on.
bool isOn(const char* settingKey);
/// Does nothing while the mode's vibration is off.
void vibrate(int milliseconds);

/// These send an analytics event under the level order's tag.
void report(const std::string& group, const std::string& step);
void reportLevel(int number, const std::string& step);

/// For the `awake` of a component of which a scene has one.
template <class T>
void registerFirst(Ref<T>& instance, T& candidate) {
    if (!instance) instance = candidate;
}

/// Whether the word is part of the object's name.
bool isNamed(ObjectArg object, std::string_view word);

} // namespace fb::zorb
