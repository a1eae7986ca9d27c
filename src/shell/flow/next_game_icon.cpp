/*
 * Works out which game follows the active scene from the hub's tile order and hands it to the
 * overlay through a component. `addNextGameIcon` fills the fields that `awake` then settles
 * against the remote and stored settings, so they must be set before `awake` runs.
 */
#include "shell/flow/next_game_icon.hpp"

#include "engine/core/scene.hpp"
#include "engine/settings/settings.hpp"
#include "shell/hub/tiles.hpp"
#include "tuning/app_constants.hpp"

namespace fb {
namespace {

constexpr std::string_view olderSnooker = "Snooker FinalOld";
constexpr std::string_view newerSnooker = "Snooker Final";

/// The older snooker table gives way to the newer one when the remote settings switch new games on.
void offerNewerSnooker(NextgameIcon& icon) {
    icon.CanNextgameIsNewOneOrBackToTop = true;
    // Each exchange puts the newer value in place and keeps the older one as the fallback that
    // `awake` can restore.
    icon.NameGamenameOld = std::exchange(icon.NameGamename, newerSnooker);
    icon.OldSp = std::exchange(icon.NextGameIcon, shell::tileOf(newerSnooker)->picture);
}

} // namespace

void NextgameIcon::awake() {
    Instance = this;
    if (CanNextgameIsNewOneOrBackToTop && !AppConstants->CanNewLevelOn) {
        NameGamename = NameGamenameOld;
        NextGameIcon = OldSp;
    }
    if (CanReward && settings::getInt(PrefesSet) == 1) CanReward = false;
}

void NextgameIcon::PresSet() {
    // `CanReward` stays as it is here; the stored 1 clears it at the next `awake`.
    if (CanReward) settings::setInt(PrefesSet, 1);
}

NextgameIcon& addNextGameIcon(Object& scene) {
    const shell::Tile& next = shell::tileAfter(scenes::activeName());
    auto& icon = scene.addChild("NextgameIcon").add<NextgameIcon>();
    icon.NameGamename = next.scene;
    icon.NextGameIcon = next.picture;
    icon.CanReward = next.kind == shell::Tile::Kind::Locked;
    if (icon.CanReward) icon.PrefesSet = next.objectName();
    if (next.scene == olderSnooker && scenes::exists(newerSnooker)) offerNewerSnooker(icon);
    return icon;
}

} // namespace fb
