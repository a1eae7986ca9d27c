#pragma once

#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text.hpp"
#include "shell/camera/camera_shake.hpp"

namespace fb::hammer_tap {

/// Drives a nail a step deeper with each tap, faster for faster taps, and brings a new board once the nail is in.
class HammerTapScripts : public Component {
public:
    /// The anchored height at which the nail is in.
    static constexpr float nailHome = -267;

    void HammerClickFun();
    void PlayParticleofHammer() { NailParticle->play(); }
    void CamVibrate() { Camshake->Shake(0.14f, 0.12f, 0.9f); }

    float minSpeedMultiplier = 0.7f;
    float maxSpeedMultiplier = 2;
    int HitCounter = 0;

    Ref<Animator> HammerAnim;
    Clip HammAnimClip;
    Ref<Object> NailRect;
    Ref<ParticleSystem> NailParticle;
    Ref<Object> nailPartilcePos;
    Ref<Object> HammerPos;
    /// The hammer rides on the nail, but waits on a carrier while the board is away.
    Ref<Object> HammerParent;
    Ref<Object> HammerParentBack;
    Ref<Object> MovewhenComplte;
    Ref<Object> Button;
    Ref<Text> HammerCountTxt;
    std::vector<Ref<Canvas>> MyCanVause;
    Ref<CameraShake> Camshake;
    Ref<AudioSource> HammperSound;

private:
    void start() override;
    void strike(float haste);
    Routine changeBoard();

    /// How far into the clip the hammer lands.
    float Lenght = 0;
    double lastTapTime = 0;
    Vec2 InitiaPosHammer{0};
    Vec2 NailRectInitialPos{0};
};

} // namespace fb::hammer_tap
