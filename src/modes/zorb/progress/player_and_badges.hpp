#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/ui/text_field.hpp"
#include "modes/zorb/progress/collectible.hpp"

namespace fb::zorb {

inline constexpr int levelsPerSegment = 5;
inline constexpr int timelineLevels = 100;
inline constexpr int progressBuzz = 50;
/// The animator states that close a panel, and a gift's screen.
inline constexpr char closingPanel[] = "close_pencilsPanelAnim";
inline constexpr char closingGift[] = "close_unlockingScreen";

/// Five levels of the timeline, and the reward at their end.
struct timelineObjs {
    Ref<Image> parent_obj;
    /// Its name is the key under which the segment is stored as complete.
    Ref<Image> green_filler;
    Ref<Image> outline_green_filler;
    /// Its name contains "gift" or "badges".
    Ref<Image> itemToOpen;
    Ref<Image> itemToOpenGreyScale;
    Sprite badgesYellowIcon;
};

/// The badge scene's timeline, and what the player collects along it: badges, avatars and pencils.
class PlayerAndBadgesController : public Component {
public:
    using Items = std::vector<Ref<ProfileAvatarDataScript>>;

    static inline Ref<PlayerAndBadgesController> instance;

    /// Call it once for each win, after the save.
    void updateTheTimelineFillerValue();
    void assignGreenFillerFun();
    void showTheUnlockingScreen();
    void invoke_unlocking_screen();
    void giftToOpenBounceBack();
    void moveTheBadgeUp();
    void moveTheBadgeUp_forFirstLevel();
    void showTheTimelineObj();
    /// Sends a copy of a gift's icon from its screen to its button.
    void flyGift(int gift);
    /// Unlike the sound manager's, this restarts the source and never vibrates.
    void PLAY_MY_SOUND(Ref<AudioSource> source);

    void pencilsBtnFun();
    void PencilFun(int index);
    void useBtn_pencils();
    void closePencilsBtnFun();
    void rewardedVideoForUnlockPencil();
    void disableAllBtns_pencils();
    void disableAllinGamePencils();
    void unselectAllPrefs_pencils();

    void profileBtnFun();
    void playerPicsFun(int index);
    void useBtn_avatars();
    void closeProfilePanelFun();
    void rewardedVideoForUnlockAvatar();
    void disableAllBtns();
    void unselectAllPrefs_avatars();
    void editPlayerNameFun();
    void OnEditEnd(const std::string& text);

    std::vector<timelineObjs> timelineData;
    Ref<Object> timelineToMove;
    Ref<Mask> timelineMask;
    float filler_value = 0.2f;
    Ref<Image> first_badge;
    Ref<Image> first_badge_greyScale;
    Sprite first_badge_yellow;
    Ref<Image> top_badge_for_appear;
    Ref<Object> TopBadgeParent;
    Ref<ParticleSystem> topBadgeParticles;

    /// The first of each is the player's from the start.
    Items avatars;
    Items pencils;
    std::vector<Ref<Object>> in_game_pencils;
    Ref<Object> pencil_conrtoller;
    Ref<Object> profile_panel;
    Ref<Object> pencils_panel;
    Ref<TextField> player_name_text;
    Ref<Image> top_profile_pic_img;
    Ref<Image> panel_profile_pic_img;
    Ref<Image> inside_badge_avatar;
    Ref<Object> in_use_btn;
    Ref<Object> use_btn;
    Ref<Object> lock_btn;
    Ref<Object> in_use_btn_pencil;
    Ref<Object> use_btn_pencil;
    Ref<Object> lock_btn_pencil;
    Ref<ProfileAvatarDataScript> rewarded_avatar_obj;
    Ref<ProfileAvatarDataScript> rewarded_pencil_obj;

    /// These three have one entry for each gift, in the order in which they open.
    Items AvatarsAndPencils;
    std::vector<Ref<Object>> unlockingScreen;
    std::vector<Ref<Object>> unlockingItemsToMove;
    Ref<Object> unlockingScreenObj;
    Ref<Object> topBagdeIcon;
    Ref<ParticleSystem> pencil_particles;
    Ref<ParticleSystem> profile_particles;
    Ref<Object> pencil_red_dot;
    Ref<Object> profile_red_dot;

    Ref<AudioSource> scrolling_sound;
    Ref<AudioSource> scaling_sound;
    Ref<AudioSource> badge_going_up;
    Ref<AudioSource> unlocking_screen_sound;
    Ref<AudioSource> unlocking_particles_sound;

private:
    void awake() override;
    void start() override;

    const timelineObjs& currentSegment() const { return timelineData.at(timelineData_index_for_item); }
    void restoreScroll();
    void clipStripStart();
    void showTopBadge(const Sprite& picture);
    Routine scrollThenFill(float x);
    Routine fillThenReward();
    Tween addToFill();
    void rewardMilestone();
    Tween grow(Image& item);
    Routine growGift();
    Routine settleGift();
    Routine raiseBadge(Ref<Image> badge, Sprite picture);
    Routine deliverGift(Ref<Image> icon, bool isPencil);

    void restoreCollections();
    void restoreItemsInUse();
    void close(Object& panel, const char* step);

    /// Empty beyond the timeline's end.
    Ref<Image> greenFiller_timeline;
    int timelineData_index_for_item = 0;
    float filler = 0;
    bool restartLvlBoolSave = false;
    float pencilOffsetValue = 0;
    /// The items that the panels show.
    int avatarIndex_dummy = 0;
    int pencilIndex_dummy = 0;
};

/// Closes the unlocking screen, each time that it is shown.
class AutoSetActiveFalse : public Component {
public:
    void playCloseAnim();
    void setActiveFalse();

private:
    void onEnable() override;
};

} // namespace fb::zorb
