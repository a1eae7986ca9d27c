// The avatars, the pencils and the player's name: their panels, and the gifts that unlock them.
#include "engine/animation/animator.hpp"
#include "engine/settings/settings.hpp"
#include "engine/tween/tween.hpp"
#include "kit/showing.hpp"
#include "modes/zorb/gameplay/line_controller.hpp"
#include "modes/zorb/gameplay/mode_state.hpp"
#include "modes/zorb/progress/player_and_badges.hpp"
#include "modes/zorb/shell/sounds_manager.hpp"
#include "modes/zorb/shell/ui_controller.hpp"

namespace fb::zorb {
namespace {

using Items = PlayerAndBadgesController::Items;

// Holds 1 once the starters have been handed out, so that a later load does not put them back in
// use over the player's choice.
constexpr char startersKey[] = "IsAvatarsAndPencilAlreadySelected";
constexpr char avatarKey[] = "selected_avatar_index";
constexpr char pencilKey[] = "selected_pencil_index";
constexpr char avatarDotKey[] = "avatar_red_dot_appeared";
constexpr char pencilDotKey[] = "pencil_red_dot_appeared";
// Holds how many gifts have opened, which is also the index of the next one.
constexpr char giftKey[] = "unlocking_screen_index";
constexpr char nameKey[] = "PlayerName";
constexpr char defaultName[] = "Player";
// Slightly longer than the panel's closing clip, which has faded it out after 0.5 s.
constexpr float panelClosingTime = 0.55f;

/// The delayed call that hides a panel once it has closed.
std::string hidingOf(const Object& panel) {
    return "hide_" + panel.name();
}

void reportStep(const std::string& step) {
    report("New_Gameplay_Data", step);
}

int giftsOpened() {
    return settings::getCount(giftKey);
}

/// The starter stands in for an index that names no item, or one that would run an advertisement.
int storedIndex(const char* key, const Items& items) {
    // The flag is cleared on an unlocked item, so the last item passes once its video has been
    // earned. While it is locked, its index 6 gives 0.
    const int index = settings::getInt(key);
    return index >= 0 && index < std::ssize(items) && !items[index]->unlockOnRewardedVideo ? index : 0;
}

// Stored as well as shown, so that a dot the player has not followed up returns with the next
// load.
void setDot(Object& dot, const char* key, bool shown) {
    settings::setInt(key, shown);
    dot.setActive(shown);
}

/// Marks the item that was tapped, and shows the one of its panel's buttons that fits it.
void present(const Items& items, int index, Object& inUse, Object& use, Object& locked) {
    // Clears both the marked and the tapped look from the whole panel, since the item of the last
    // tap isn't remembered here. The callers hide the three buttons first for the same reason:
    // this function only ever turns one on.
    for (const auto& other : items) other->unSelectTheAvatar();
    ProfileAvatarDataScript& item = *items.at(index);
    // A gift icon that still shows is what counts as locked here, not the stored value.
    if (!item.isInUse() && item.gift_icon->activeSelf()) {
        locked.setActive(true);
        item.toggleTheAvatar();
        item.blue_img->setActive(true);
    } else {
        item.selectTheAvatar();
        (item.isInUse() ? inUse : use).setActive(true);
    }
}

// Callers clear the flags of the whole collection first, so that one item of each kind stays in
// use.
void putToUse(ProfileAvatarDataScript& item, const char* indexKey) {
    settings::setInt(indexKey, item.index);
    item.storeInUse(true);
    reportStep(item.object().name() + "_used");
}

} // namespace

// Runs before restoreItemsInUse: showStoredUnlock clears the video flags by which storedIndex
// turns an item down.
void PlayerAndBadgesController::restoreCollections() {
    if (settings::getInt(startersKey) == 0) {
        settings::setInt(startersKey, 1);
        for (const auto& starter : {avatars.front(), pencils.front()}) {
            starter->storeInUse(true);
            starter->unlock_Avatar_fun();
        }
    }
    // Hidden until invoke_unlocking_screen shows it, in time for a pencil that flies to it.
    if (const auto button = UI_Controller::instance->pencils_btn) button->setActive(false);
    for (const auto& pencil : pencils) pencil->showStoredUnlock();
    for (const auto& avatar : avatars) avatar->showStoredUnlock();
    pencil_red_dot->setActive(settings::getInt(pencilDotKey) == 1);
    profile_red_dot->setActive(settings::getInt(avatarDotKey) == 1);
}

// Replays a tap and a press of Use for each kind, so a load sets pictures, buttons and flags in
// the same way as the player does. Use also stores the index again, which replaces a stored one
// that storedIndex turned down.
void PlayerAndBadgesController::restoreItemsInUse() {
    const int pencil = storedIndex(pencilKey, pencils);
    const int avatar = storedIndex(avatarKey, avatars);
    // Hidden before the replayed tap, because present would otherwise take the item for a locked
    // one.
    pencils[pencil]->gift_icon->setActive(false);
    avatars[avatar]->gift_icon->setActive(false);
    // Sets pencilIndex_dummy, which the next call reads. The avatars below work alike.
    PencilFun(pencil);
    useBtn_pencils();
    playerPicsFun(avatar);
    useBtn_avatars();
}

// The hiding is a named call, so that opening the panel again within the 0.55 s can cancel it. A
// panel that isn't showing skips the animation, but its hiding is still scheduled.
void PlayerAndBadgesController::close(Object& panel, const char* step) {
    reportStep(step);
    playClick();
    if (panel.isActive()) panel.require<Animator>().play(closingPanel);
    after(hidingOf(panel), panelClosingTime, callback(panel, &Object::setActive, false));
}

void PlayerAndBadgesController::pencilsBtnFun() {
    reportStep("pencil_panel_opened");
    playClick();
    setDot(*pencil_red_dot, pencilDotKey, false);
    // Chosen while the panel is still hidden, so that it opens on the stored pencil and not on the
    // last one tapped.
    PencilFun(storedIndex(pencilKey, pencils));
    // The load closes the panels, which may still be about to hide.
    cancelCalls(hidingOf(*pencils_panel));
    pencils_panel->setActive(true);
}

void PlayerAndBadgesController::PencilFun(int index) {
    playClick();
    // Leaves before pencilIndex_dummy changes, so the panel keeps its mark and its button while
    // the video is offered. The item waits in rewarded_pencil_obj.
    if (pencils.at(index)->unlockOnRewardedVideo) {
        rewarded_pencil_obj = pencils[index];
        return rewardedVideoForUnlockPencil();
    }
    pencilIndex_dummy = index;
    if (pencils[index]->isInUse()) disableAllinGamePencils();
    disableAllBtns_pencils();
    present(pencils, index, *in_use_btn_pencil, *use_btn_pencil, *lock_btn_pencil);
}

void PlayerAndBadgesController::useBtn_pencils() {
    playClick();
    disableAllinGamePencils();
    // The starter is the pen's own sprite and lies outside the holder of the other pictures, so
    // the holder is switched off for it.
    const bool isStarter = pencilIndex_dummy == 0;
    LineController::instance->offset_value = isStarter ? 0 : pencilOffsetValue;
    pencil_conrtoller->setActive(!isStarter);
    in_game_pencils.at(pencilIndex_dummy)->setActive(true);
    // Must come before putToUse, which sets the one flag that is to remain.
    unselectAllPrefs_pencils();
    disableAllBtns_pencils();
    in_use_btn_pencil->setActive(true);
    putToUse(*pencils[pencilIndex_dummy], pencilKey);
    closePencilsBtnFun();
}

void PlayerAndBadgesController::closePencilsBtnFun() {
    close(*pencils_panel, "pencil_panel_closed");
}

void PlayerAndBadgesController::rewardedVideoForUnlockPencil() {
    reportStep("rewarded_pencil_clicked");
    UI_Controller::instance->requestReward(rewards::pencil, rewards::pencil);
}

void PlayerAndBadgesController::disableAllBtns_pencils() {
    kit::showAll({in_use_btn_pencil, use_btn_pencil, lock_btn_pencil}, false);
}

void PlayerAndBadgesController::disableAllinGamePencils() {
    kit::showAll(in_game_pencils, false);
}

void PlayerAndBadgesController::unselectAllPrefs_pencils() {
    for (const auto& pencil : pencils) pencil->storeInUse(false);
}

void PlayerAndBadgesController::profileBtnFun() {
    reportStep("avatar_panel_opened");
    playClick();
    setDot(*profile_red_dot, avatarDotKey, false);
    player_name_text->setText(settings::getText(nameKey, defaultName));
    // Copied at each opening, since the top badge may have changed after a win. The native size
    // follows the new picture.
    inside_badge_avatar->setSprite(top_badge_for_appear->sprite()).setNativeSize();
    playerPicsFun(storedIndex(avatarKey, avatars));
    cancelCalls(hidingOf(*profile_panel));
    profile_panel->setActive(true);
}

// Works as PencilFun does: a video item is put aside in rewarded_avatar_obj, and another one
// becomes the choice that useBtn_avatars reads.
void PlayerAndBadgesController::playerPicsFun(int index) {
    playClick();
    if (avatars.at(index)->unlockOnRewardedVideo) {
        rewarded_avatar_obj = avatars[index];
        return rewardedVideoForUnlockAvatar();
    }
    avatarIndex_dummy = index;
    disableAllBtns();
    present(avatars, index, *in_use_btn, *use_btn, *lock_btn);
}

void PlayerAndBadgesController::useBtn_avatars() {
    playClick();
    ProfileAvatarDataScript& avatar = *avatars.at(avatarIndex_dummy);
    top_profile_pic_img->setSprite(avatar.avatars_img->sprite());
    panel_profile_pic_img->setSprite(avatar.avatars_img->sprite());
    avatar.selectTheAvatar();
    disableAllBtns();
    in_use_btn->setActive(true);
    // Clears the old choice before putToUse stores the new one. The other way round, none would be
    // left in use.
    unselectAllPrefs_avatars();
    putToUse(avatar, avatarKey);
    closeProfilePanelFun();
}

void PlayerAndBadgesController::closeProfilePanelFun() {
    close(*profile_panel, "avatar_panel_closed");
}

void PlayerAndBadgesController::rewardedVideoForUnlockAvatar() {
    reportStep("rewarded_avatar_clicked");
    UI_Controller::instance->requestReward(rewards::avatar, rewards::avatar);
}

void PlayerAndBadgesController::disableAllBtns() {
    kit::showAll({in_use_btn, use_btn, lock_btn}, false);
}

void PlayerAndBadgesController::unselectAllPrefs_avatars() {
    for (const auto& avatar : avatars) avatar->storeInUse(false);
}

// A selected field asks the host for its keyboard.
void PlayerAndBadgesController::editPlayerNameFun() {
    ui::select(player_name_text);
}

void PlayerAndBadgesController::OnEditEnd(const std::string&) {
    constexpr char blanks[] = " \t\r\n";
    reportStep("user_entered_name");
    std::string name = player_name_text->text();
    // Trims the end, then the start: "  Ann " loses what follows index 4, then its first 2
    // characters. If all is blank, the search gives npos, and npos + 1 wraps to 0, which erases
    // the whole text.
    name.erase(name.find_last_not_of(blanks) + 1);
    name.erase(0, name.find_first_not_of(blanks));
    if (name.empty()) name = defaultName;
    log::info("Player name set to: {}", name);
    settings::setText(nameKey, name);
    settings::save();
}

// Opens the next gift. AutoSetActiveFalse then closes its screen, sends the icon off and lets the
// timeline's item settle.
void PlayerAndBadgesController::invoke_unlocking_screen() {
    const int gift = giftsOpened();
    if (const auto button = UI_Controller::instance->pencils_btn) button->setActive(true);
    // A milestone can be won more than once, so the gifts may run out before the timeline does.
    if (gift >= std::ssize(AvatarsAndPencils)) {
        // No icon will fly, and it is deliverGift that otherwise turns down the music that grow
        // brought in.
        ZorbSoundsManager::instance->fadeOutTheBgMusic();
        return giftToOpenBounceBack();
    }
    AvatarsAndPencils[gift]->unlock_Avatar_fun();
    PLAY_MY_SOUND(unlocking_screen_sound);
    unlockingScreenObj->setActive(true);
    unlockingScreen.at(gift)->setActive(true);
    // From here on, the gift on show is the count less one: the first gift stores 1, and the
    // closing steps use index 0.
    settings::setInt(giftKey, gift + 1);
}

void PlayerAndBadgesController::flyGift(int gift) {
    const auto& original = unlockingItemsToMove.at(gift)->require<Image>();
    // The picture's name decides the target, so pencil pictures must keep "Pencils" in theirs.
    const bool isPencil = original.sprite().name().find("Pencils") != std::string::npos;
    Image& copy = addImage(unlockingScreen.at(gift), "FlyingGift", original.sprite(), original.rect().place(),
                           {.preserveAspect = true});
    // As a child of the button, the copy reaches it by moving to a local position of zero.
    copy.object().setParent(isPencil ? *UI_Controller::instance->pencils_btn : *topBagdeIcon);
    // The screen has shrunk away by now, and its scale must not come along.
    copy.object().setScale(1);
    run(deliverGift(copy, isPencil));
}

Routine PlayerAndBadgesController::deliverGift(Ref<Image> icon, bool isPencil) {
    // Read now, because the icon is destroyed before its target wiggles.
    const Ref<Object> target = icon->object().parent();
    tween::localMove(icon, Vec3{0}, 1).ease(Ease::Linear);
    tween::scale(icon, 0.2f, 1).ease(Ease::Linear);
    // The move, the scale and the fade each take 1 s, so waiting for the last one covers all
    // three.
    co_await tween::fade(icon, 0, 1).ease(Ease::Linear);
    icon->object().destroy();

    vibrate(progressBuzz);
    PLAY_MY_SOUND(unlocking_particles_sound);
    (isPencil ? pencil_particles : profile_particles)->play();
    setDot(isPencil ? *pencil_red_dot : *profile_red_dot, isPencil ? pencilDotKey : avatarDotKey, true);
    ZorbSoundsManager::instance->fadeOutTheBgMusic();
    co_await wiggle(*target, 6, -4);
    LineController::instance->showNextBtn();
}

// The 0.4 s between the two calls is the length of the closing clip.
void AutoSetActiveFalse::onEnable() {
    after(1.8f, &AutoSetActiveFalse::playCloseAnim);
    after(2.2f, &AutoSetActiveFalse::setActiveFalse);
}

void AutoSetActiveFalse::playCloseAnim() {
    PlayerAndBadgesController::instance->unlockingScreen.at(giftsOpened() - 1)->require<Animator>().play(closingGift);
}

void AutoSetActiveFalse::setActiveFalse() {
    // Called before the screen is hidden, and with the count less one, since the count already
    // includes this gift.
    PlayerAndBadgesController::instance->flyGift(giftsOpened() - 1);
    object().setActive(false);
    PlayerAndBadgesController::instance->giftToOpenBounceBack();
}

} // namespace fb::zorb
