#pragma once

#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/particles/particle_system.hpp"

namespace fb::zorb {

/// What a level's animations can call. A level fills in only the fields of the events that it uses.
class DogAnimationController : public Component {
public:
    /// Ends an introduction: sets a flag of `animation_with_event`, and hands the player the pen.
    void animation_with_event_fun(const std::string& name);
    void playHitParticles();
    void stopAllAnims() { setAllEnabled(false); }
    void startAllAnims() { setAllEnabled(true); }
    void stop_animation() { anim->setEnabled(false); }
    void resume_animation() { anim->setEnabled(true); }
    void changeBoneParent() { bone->setParent(*mouth_bone); }
    void enableShavingForm_fun() { enableShavingForm->setActive(true); }
    void enableRed_Spot() { red_spot->setActive(true); }
    void enableRopeAnim();
    void flipFrogChar() { object().setScale(Vec3{-object().scale().x, 1, 1}); }

    void play_the_sound(AudioClip clip);
    void stop_the_sound(AudioClip clip) { object().require<AudioSource>().setClip(clip).stop(); }
    void slowThePitchSound();

    void Auto_Next_Btn_Fun();
    /// Shows no advertisement; it only reloads the scene.
    void show_the_ad() { run(reloadSoon()); }
    void loadTheScene();
    void timeScaleZero();
    void emptyFun_stickman();

    std::vector<Ref<Animator>> All_Anims;
    Ref<Animator> anim;
    Ref<Object> bone;
    Ref<Object> mouth_bone;
    Ref<Object> enableShavingForm;
    Ref<Object> red_spot;
    Ref<Animator> ropeAnim_1;
    Ref<Animator> ropeAnim_2;
    Ref<ParticleSystem> particle_to_hit;
    Ref<Animator> animation_with_event;
    /// The first sound is then also the last.
    bool play_sound_once = false;
    bool off_the_bg_on_sound = false;

private:
    void update() override;
    void setAllEnabled(bool enabled);
    Routine reloadSoon();

    bool is_sound_done = false;
    Ref<AudioSource> A_S;
};

} // namespace fb::zorb
