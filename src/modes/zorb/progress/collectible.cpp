/*
 * Keeps one tile of a collection in step with the settings. The object's name holds 1 once the
 * item is unlocked, and that name with a suffix holds 1 while it is in use. Unlocking stores the
 * first value and then redraws from it, so a load and a fresh unlock take the same path.
 */
#include "modes/zorb/progress/collectible.hpp"

#include "engine/settings/settings.hpp"
#include "engine/tween/tween.hpp"
#include "modes/zorb/gameplay/mode_state.hpp"
#include "modes/zorb/progress/player_and_badges.hpp"

namespace fb::zorb {
namespace {

constexpr char inUseSuffix[] = "_selected";

} // namespace

void ProfileAvatarDataScript::awake() {
    showStoredUnlock();
    if (isInUse()) selectTheAvatar();
}

void ProfileAvatarDataScript::showStoredUnlock() {
    const bool unlocked = settings::getInt(object().name()) == 1;
    avatars_blackNWhite->setActive(!unlocked);
    if (!unlocked) return;
    gift_icon->setActive(false);
    green_img->setActive(true);
    // Without the flag, a tap marks the item and no longer asks for a video.
    unlockOnRewardedVideo = false;
}

void ProfileAvatarDataScript::unlock_Avatar_fun() {
    settings::setInt(object().name(), 1);
    showStoredUnlock();
}

bool ProfileAvatarDataScript::isInUse() const {
    return settings::getInt(object().name() + inUseSuffix) == 1;
}

void ProfileAvatarDataScript::storeInUse(bool inUse) {
    settings::setInt(object().name() + inUseSuffix, inUse);
}

void ProfileAvatarDataScript::unSelectTheAvatar() {
    yellows_img->setActive(false);
    blue_img->setActive(false);
}

void ProfileAvatarDataScript::toggleTheAvatar() {
    vibrate(progressBuzz);
    tween::killOnly(object());
    wiggle(object(), 3, -2);
}

// Repeats a tap and a press of Use. The item must already be unlocked, or the first call would ask
// for the video again.
void ProfileAvatarDataScript::avatarAndPencilCallBackFromReward(const ProfileAvatarDataScript& item) {
    PlayerAndBadgesController& player = *PlayerAndBadgesController::instance;
    if (isNamed(item, "pencil")) {
        player.PencilFun(item.index);
        player.useBtn_pencils();
    } else {
        player.playerPicsFun(item.index);
        player.useBtn_avatars();
    }
}

Tween wiggle(Object& object, float out, float back) {
    Sequence turns = tween::sequence(object);
    for (const float angle : {out, back, 0.f}) turns.append(tween::localRotate(object, angle, 0.1f).ease(Ease::Linear));
    return turns;
}

} // namespace fb::zorb
