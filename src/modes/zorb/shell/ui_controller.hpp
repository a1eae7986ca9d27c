#pragma once

#include "engine/assets/audio_clip.hpp"
#include "engine/render/camera.hpp"
#include "engine/tween/handle.hpp"
#include "engine/ui/image.hpp"

namespace fb::zorb {

/// The buttons around the picture, the scene's theme, and the receiver of every reward of the mode.
class UI_Controller : public Component {
public:
    static inline Ref<UI_Controller> instance;

    void homeBtnFun();
    void showTheHint();
    void updateHintsTextAfterUsed();
    void shakeTheHintBtn() { hintBtnShakeAnim.restart(); }
    void shopBtnFun();
    void backBtn_shopFun();

    /// Runs a rewarded advertisement for one of `rewards`.
    void requestReward(const char* tag, const std::string& placement);
    void rewardedVideo_CallbackFun();

    void isAnyButtonDown_press_fun();
    void isAnyButtonDown_release_fun();

    /// Reloads the scene, once.
    void interstitialCallback();
    void ad_fail_to_show();

    /// Only the badge scene has one.
    Ref<Object> pencils_btn;
    Tween hintBtnShakeAnim;
    Color GreyScaleBtnColor;

    Ref<Camera> camera_color;
    Color default_color;
    Sprite default_btnBg;
    Sprite default_restartBtn;
    Ref<Image> btnBg_hints;
    Ref<Image> btnBg_next;
    Ref<Image> restartBtn;

private:
    void awake() override;
    void start() override;
    void applyTheme();

    /// The level's own music, put aside while the shop is open.
    AudioClip current_game_bg;
    bool is_bg_change = false;
};

} // namespace fb::zorb
