#pragma once

#include "engine/assets/sprite.hpp"
#include "engine/core/object.hpp"
#include "engine/tween/ease.hpp"
#include "shell/forward.hpp"

namespace fb {
class Slider;
}

namespace fb::vir_evuv {

/// Words of praise for a figure that was drawn at the first attempt.
class PunchWordsScript : public Component {
public:
    void ShowPunchWord(Vec3 position, int index);

    /// The first is shown where the stroke ended, and then one of the others where it stands.
    std::vector<Ref<Object>> punchWords;

private:
    void onEnable() override;
    void onDisable() override;
};

/// After a win, shows the way to the next boss level.
class ProgressionBarManager : public Component {
public:
    Ref<Image> progressBarFill;
    Ref<Image> bossIconImage;
    Ref<Image> leftEyeGlow;
    Ref<Image> rightEyeGlow;
    Ref<Object> handleToMove;
    int levelsPerCycle = 10;
    float fillAnimationDuration = 1;
    Ease fillEaseType = Ease::InOutElastic;
    float minAlpha = 0.2f;
    float maxAlpha = 1;

private:
    void onEnable() override;
    Routine advance();
    /// A place counts from 1 within the cycle.
    float fillAt(int place) const { return static_cast<float>(place) / static_cast<float>(levelsPerCycle); }
    void showBoss(int place);
    void moveHandle(int place);
};

/// A face that grows cleverer as a slider fills, and leaps when it is full.
class IQBarScript : public Component {
public:
    /// From the lowest band to the highest.
    std::vector<Sprite> iqBarImages;
    Ref<Image> iqBarImage;
    Ref<Slider> iqSlider;

private:
    void start() override;
    void show(float value);

    std::vector<float> thresholds;
    std::ptrdiff_t currentIndex = -1;
    bool celebrationTriggered = false;
};

} // namespace fb::vir_evuv
