#pragma once

#include "engine/tween/ease.hpp"
#include "games/arcade/chop_it/vegetables.hpp"

namespace fb {
class AudioSource;
class CanvasGroup;
class Text;
} // namespace fb

namespace fb::chop_it {

inline constexpr auto vegetableKey = "ChopItVegetable";
inline const Vec3 raisedKnifeAngles{0, 0, -10};

/// Brings the knife down once for each press of the cut button, and serves the four vegetables in turn.
class ChopItGameScript : public Component {
public:
    void cuttingButtonCarrot();
    /// Settles the knife at its stop, ready for the next cut.
    void knifeUpPos();
    void LoadNextPrefab();
    void CallingActerInter();
    void backBtnFun();

    Ref<Object> knife;
    /// Takes touches only while the knife is ready.
    Ref<CanvasGroup> cuttingBtn;
    Ref<AudioSource> chopItSound;
    Ref<Text> titleText;

    /// The two speeds are durations.
    float knifeSpeed = 0.08f;
    Ease knifeEase = Ease::InQuad;
    float knifeUpSpeed = 0.12f;
    Ease knifeUpEase = Ease::OutQuad;
    float forceSpeed = 1;
    Vec3 min_forceVector{0.13f, 0.14f, -0.16f};
    Vec3 max_forceVector{0.24f, 0.26f, 0.12f};
    ForceMode cuttingForceMode = ForceMode::VelocityChange;

    int vegetableIndex = 0;
    int SliceIndex = 0;
    Ref<chopItVegetableScript> instantiatedVegetable;

private:
    void start() override;
    void onDisable() override;
    void serveVegetable();
    void freeSlice();
    void finishVegetable();
    void parkKnife();
    void allowCut();

    bool isKnifeMoveComplete = false;
};

} // namespace fb::chop_it
