#pragma once

#include <vector>

#include "engine/animation/animator.hpp"
#include "engine/core/core.hpp"
#include "engine/ui/image.hpp"

namespace fb::vuzu_va_dodev {

/// A level's hint: a hand that runs along a path of dots, uncovering them as it goes.
class DrawHintController : public Component {
public:
    void ShowHintObject();
    void HideHintObject(bool IsLastTimeHide);

    std::vector<Ref<Object>> childTransforms;
    bool isHintShowing = false;

    /// Its children are the dots, in order.
    Ref<Object> parentTransform;
    Ref<Object> handTransform;
    int currentIndex = 0;
    float cycleDuration = 1;
    int maxHintRepeatCount = 300;
    bool isWheelTapLevel = false;

private:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void start() override;

    void returnHand();
    void hideDots();
    void setShown(bool shown);
    Routine display();
    Routine pass();

    int cycleCount = 0;
    bool stopHintPermanent = false;
};

/// The steps of a tutorial panel, for its animation to call. Drawing waits while the panel is up.
class AnimationEventScript : public Component {
public:
    void ShowHint();
    void CloseSkinPanel();
    void OpenSkinSelectionStore();

    Ref<Animator> skinPanelAnimator;
    Ref<Image> hintBtnTr;

private:
    void onEnable() override;
    void blinkHintButton();
};

/// Flies a picture of the hint button to the button's place.
class HintUnlockedPanel : public Component {
public:
    void MoveHintImgToHintPlace();

    Ref<Image> hintBtnPlaceholderImg;
    Ref<Object> hintBtnTargetPosition;

private:
    void onEnable() override { after(1, &HintUnlockedPanel::MoveHintImgToHintPlace); }
};

/// Forgets the last failure when a level starts.
class IdolScreenHint : public Component {
    void onEnable() override;
};

} // namespace fb::vuzu_va_dodev
