#pragma once

#include "engine/assets/audio_clip.hpp"
#include "engine/input/handlers.hpp"
#include "games/shooting/vevevi_zorezi/common.hpp"
#include "kit/showing.hpp"

namespace fb::vevevi_zorezi {

/// One step of a tutorial, which moves on when its collider is tapped.
class ToturialClicable : public Component, public ClickHandler {
public:
    enum class Step { ShowNext, Hide, HideLast, Bazooka, Grenade };

    Step ClickAbleIndux = Step::ShowNext;
    Ref<Object> gun2Tot;
    Ref<Object> OffObjects;

    /// The pointer, which slides in from `reachedTransfrom` or swells in `ScaleSpeed` seconds.
    Ref<Object> ToturialPos;
    bool CanMove = false;
    Ref<Object> reachedTransfrom;
    bool CanScale = false;
    float ScaleSpeed = 0.5f;

    bool CanStartFade = false;
    Ref<SpriteRenderer> SpRendere;
    float Delay = 0;

private:
    void onEnable() override;
    void onPointerClick(const PointerEvent&) override;
    void bringPointerIn(float time);
};

/// Keeps the spin wheel's button dim until the player has reached the sixth level.
class UnlockSpinWheel : public Component {
public:
    void CheckSPinWheelUplock() { after(0.3f, &UnlockSpinWheel::unlockIfEarned); }
    void spinwheelshow() { kit::show(spinWheelPanal, true); }

    Ref<Component> spinAnim;
    Ref<Button> spinwheelBtn;
    Ref<ParticleSystem> spinBtnParticel;
    Ref<CanvasGroup> spinBtnCanvaueGroup;
    Ref<Object> spinWheelPanal;

private:
    void start() override;
    void unlockIfEarned();
    void setUnlocked(bool unlocked);
};

/// Shows a newcomer the plain way on, and everyone else the reward.
class ActiveRewardOrBuckBtn : public Component {
public:
    Ref<Object> RewardBtn;
    Ref<Object> NextBtn;

private:
    void start() override;
};

/// Receives the events of an animation in which a character fires.
class AnimOffOnbtn : public Component {
public:
    void ObjectDisable() { kit::show(Obejct, false); }
    void PlaySoundAndParticle();

    Ref<Object> Obejct;
    Ref<ParticleSystem> BazokaMachineGunParticle;
};

/// Makes a character fidget when the player has been idle.
class AnimChangeOnChar1 : public Component {
public:
    void AnimOf1();
    void PlaySoundAndParticle();

    Ref<Animator> Anim;
    float idleTimer = 0;
    float idleTimeThreshold = 4;
    Ref<ParticleSystem> BazokaMachineGunParticle;

protected:
    void update() override;
};

/// The same, but only while play is allowed.
class AnimChangeOnChar : public AnimChangeOnChar1 {
    void update() override;
};

/// Runs the animation that brings in a list, or the one that ends the loading fade.
class DarErerevAnimOff : public Component {
public:
    void ActiveScrollRectAnimof();
    void AnimOf();

    Ref<Animator> Anim;
    Ref<ScrollView> scrollRectp;

private:
    void onEnable() override;
};

/// Closes a panel.
class DarErerevButtonManager : public Component {
public:
    /// Also brings the overlay's buttons back.
    void ClickBtn();
    void MoreBuckBackBtn();

    Ref<Object> DisableObject;
};

/// Shows the part that belongs to the chosen bazooka.
class bazukaspchange : public Component {
public:
    std::vector<Sprite> bazukNotchSp;
    Ref<SpriteRenderer> bazukaRendere;

private:
    void start() override;
};

/// A panel's two seconds of celebration.
class CongratulationSoundAndParitlce : public Component {
public:
    void DisablePanal() { kit::show(Panal, false); }

    bool IsSoundPlay = false;
    bool IsParticlePlay = false;
    Ref<ParticleSystem> Particles;
    AudioClip clip;
    Ref<Object> Panal;

private:
    void onEnable() override;
};

/// Cocks the gun whenever it is shown.
class PlaySound : public Component {
    void onEnable() override;
};

} // namespace fb::vevevi_zorezi
