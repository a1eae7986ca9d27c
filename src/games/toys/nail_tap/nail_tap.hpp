#pragma once

#include "engine/animation/animator.hpp"
#include "engine/particles/particles.hpp"
#include "engine/physics2d/collider.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text.hpp"
#include "shell/camera/camera_shake.hpp"

namespace fb::nail_tap {

/// The tag of a nail's mark, whose name is the nail's index.
inline constexpr const char* markTag = "Cross";

/// Runs a row of nails under a hammer, pass after pass. One hit for each nail wins.
class NailTabScripts : public Component {
public:
    void HammerClickFun();
    void TrigerInduxSet(int index, bool isCorrect);
    Routine MoveOutWhenComplete();

    int HitCounter = 0;
    /// Whether a nail is under the hammer, and which.
    bool CanCorrectPos = false;
    int CurrentNailIndux = 0;

    std::vector<Ref<Object>> NailRectNail;
    Ref<Object> MoveNailLine;
    Ref<Animator> HammerAnim;
    Clip HammAnimClip;
    Ref<Text> HammerCountTxt;
    Ref<Object> Button;
    std::vector<Ref<ParticleSystem>> ParticleNail;
    std::vector<Ref<Canvas>> MyCanVause;
    Ref<CameraShake> Camshake;

private:
    void start() override;
    Routine runPasses();
    Routine StartgameNailTab();
    void showCount();

    std::vector<Vec2> NailInitialPos;
    Vec2 MoveRectInitialPos{0};
    /// From the press until the hammer lands.
    float Lenght = 0;
};

/// The zone under the hammer.
class NailTriggerScripts : public Component, public ContactListener2D {
public:
    explicit NailTriggerScripts(NailTabScripts& toy) : nailTabScripts(toy) {}

private:
    void onTriggerEnter(Collider2D& other) override;
    void onTriggerExit(Collider2D& other) override;

    Ref<NailTabScripts> nailTabScripts;
};

} // namespace fb::nail_tap
