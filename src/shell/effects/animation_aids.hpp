#pragma once

#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/particles/particles.hpp"

// Small loops, and the targets of animation events.
namespace fb {

/// Shows an open eye for a second or two at a time.
class blinkeye : public Component {
public:
    void startco();
    void stopco() { stopRoutines(); }

    Ref<Object> eye;

private:
    void onEnable() override { startco(); }
    void onDisable() override { stopco(); }
    Routine blink();
};

/// Plays an animator's two clips in turn, by the triggers "Def" and "Def1".
class PlayStickerScratchAnim : public Component {
public:
    Ref<Animator> Anim;
    Clip AnimClip;
    Clip AnimClip2;

private:
    void onEnable() override { run(alternate()); }
    void onDisable() override { stopRoutines(); }
    Routine alternate();
};

class AnimObjectAtive : public Component {
public:
    void CanObjectAcitve(int AcitveIndu) { Objected.at(AcitveIndu)->setActive(true); }

    std::vector<Ref<Object>> Objected;
};

class AnimOff : public Component {
public:
    void AnimOffFun() { Anim->setEnabled(false); }

    Ref<Animator> Anim;
};

class PLayParticleWithTime : public Component {
public:
    void PlayParticleWithEvent() { MyParticle->play(); }

    Ref<ParticleSystem> MyParticle;
};

/// Sounds as its object appears, or as a key that is pressed. It can also shrink the object to suit a narrow view.
class PlaySelfSound : public Component {
public:
    void PlayKeyClickSound();

    AudioClip SelfClip;
    AudioClip SelfClipCoins;
    Ref<AudioSource> audioS;
    bool CanScaleBySize = false;
    /// For a view narrower than 5 units, and than 6.
    Vec3 ScaleBySize4{1};
    Vec3 ScaleBySize5{1};

private:
    void start() override;
};

} // namespace fb
