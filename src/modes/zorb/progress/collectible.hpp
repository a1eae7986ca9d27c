#pragma once

#include "engine/tween/handle.hpp"
#include "engine/ui/image.hpp"

namespace fb::zorb {

/// An avatar or a pencil in its panel. Its object's name is its stored key, and a pencil's contains "pencil".
class ProfileAvatarDataScript : public Component {
public:
    void unlock_Avatar_fun();
    void selectTheAvatar() { yellows_img->setActive(true); }
    void unSelectTheAvatar();
    /// The wiggle of a locked item.
    void toggleTheAvatar();
    void avatarAndPencilCallBackFromReward(const ProfileAvatarDataScript& item);

    void showStoredUnlock();
    bool isInUse() const;
    void storeInUse(bool inUse);

    bool unlockOnRewardedVideo = false;
    int index = 0;
    Ref<Image> avatars_img;
    /// The looks of a locked item, an unlocked one, the marked one, and a locked one that was tapped.
    Ref<Object> avatars_blackNWhite;
    Ref<Object> green_img;
    Ref<Object> yellows_img;
    Ref<Object> blue_img;
    Ref<Object> gift_icon;

private:
    void awake() override;
};

/// Turns an object one way, the other way and back.
Tween wiggle(Object& object, float out, float back);

} // namespace fb::zorb
