#pragma once

#include "engine/assets/sprite.hpp"
#include "engine/core/color.hpp"
#include "engine/core/template.hpp"
#include "shell/forward.hpp"

namespace fb {
class ButtonAnimatorwithAll;
class HeartBeatAnimationEffect;
class ParticleSystem;
} // namespace fb

namespace fb::zozev_adu {

/// One knife of the counter. For each skin it has a silhouette, and over that a picture that goes with the throw.
class KnifeIconchildWithNifeIndux : public Component {
public:
    void CurrentActiveChild(int skin);
    void CurrentActiveChildSpriteApplied(int skin) { CurrentActiveChild(skin); }
    void CurrentActiveSpApplied();

    std::vector<Ref<Object>> ChildCount;
    std::vector<Ref<Object>> ChildActive;
    std::vector<Ref<Image>> ChildCountImage;
    std::vector<Ref<Image>> ChildActiveImage;

private:
    void start() override { CurrentActiveSpApplied(); }
};

/// The stack of knives that are still to be thrown.
class KnifeCounter : public Component {
public:
    static inline Ref<KnifeCounter> intance;

    void setUpCounter(int knives);
    void setHitedKnife(int thrown);
    void ActiveCurrentKnife();

    Template knifeIcon;
    Color activeColor;
    Color deactiveColor;
    std::vector<Ref<Object>> iconList;
    std::vector<Ref<KnifeIconchildWithNifeIndux>> iconListChild;
    int KnifeCount = 0;

private:
    void awake() override;
};

/// Fills up with the knife in use, and then offers the next skin.
class KnifeClaimReward : public Component {
public:
    void SetCurrentImage(int current);
    void ClaimReward();

    Ref<Image> KnifeImage;
    Ref<Image> KnifeImageTop;
    Ref<Image> FillImgae;
    std::vector<Sprite> AllknifeSp;
    int indux = 0;
    Ref<ButtonAnimatorwithAll> buttonAnimatorwith;
    Ref<HeartBeatAnimationEffect> heatedbet;
    std::vector<Ref<Object>> btns;
    Ref<fb::ParticleSystem> ParticleSystem;

private:
    void onEnable() override { run(reveal()); }
    Routine reveal();
};

/// The groups that the player may jump to. An entry is open when 1 is stored under its button's name.
class ZozevAduSelection : public Component {
public:
    void SelectKnife(int stage);

    std::vector<Ref<Button>> ClicableBtn;
    std::vector<Ref<Object>> Locked;
    std::vector<Ref<Object>> Unlocked;
    std::vector<Ref<Object>> UnlockedDark;

private:
    void onEnable() override;
};

/// Presents the theme that follows a beaten boss.
class UnlockLevelTransition : public Component {
public:
    std::vector<std::string> TransitionName;
    std::vector<std::string> levelName;
    std::vector<Sprite> topSp;
    std::vector<Sprite> CircleSp;
    std::vector<Color> levelColor;
    Ref<Image> top;
    Ref<Image> Circle;
    Ref<Image> CircleBack;
    Ref<Image> BgImage;
    Ref<Text> levelText;
    int switch_on = 0;

private:
    void onEnable() override;
};

} // namespace fb::zozev_adu
