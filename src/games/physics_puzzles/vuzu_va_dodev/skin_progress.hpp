#pragma once

#include <vector>

#include "engine/animation/animator.hpp"
#include "engine/core/core.hpp"
#include "engine/particles/particles.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace fb::vuzu_va_dodev {

struct character {
    Sprite characterImg;
    Sprite slihouteImg;
};

/// The button that fills with each win, and then unlocks the next enemy skin: the first through a tutorial, and the
/// others for an advertisement.
class ProgressionSkinBtnNew : public Component {
public:
    /// The wins so far, and the wins that a skin takes.
    static inline PerRun<int> minNum;
    static constexpr int maxNum = 5;

    void UnlockCharacterWithReward();
    /// The tutorial's confirmation.
    void SelectCharacterBtn();

    std::vector<character> charactersList;
    Ref<Image> imageProgress;
    Ref<Image> silhouteImg;
    Ref<Object> adIcon;
    Ref<Object> handIndicator;
    Ref<Animator> tutorialAnimator;
    Ref<ParticleSystem> progressBarParticles;

private:
    void onEnable() override;
    void onDisable() override;

    void UpdateProgress();
    Routine showProgress();
    void ShowHandIndicator();
    void HideTutorialScreen();
    void OnRewardGrant();
    int unlockNextSkin();
    void showSkinAfter(int skin);

    bool rewardedGetDoubleVideoClicked = false;
};

/// A plainer progress button, with a percentage, that goes by the level index alone.
class ProgressionSkinBtn : public Component {
public:
    int levelsPerCharacter = 5;
    float fillSpeed = 0.5f;
    std::vector<Sprite> characters;
    std::vector<Sprite> charactersBase;
    Ref<Image> characterImg;
    Ref<Image> characterSillhoutImg;
    Ref<Text> percentageText;

private:
    void onEnable() override;
    void onDisable() override;
    void start() override { UpdateProgress(); }

    void UpdateProgress();
    Routine fillTo(float target);
    Routine countPercent(float from, float target);

    int currentLevel = 0;
    int unlockedCharacters = 0;
};

} // namespace fb::vuzu_va_dodev
