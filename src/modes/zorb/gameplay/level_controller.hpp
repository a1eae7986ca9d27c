#pragma once

#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/particles/particle_system.hpp"

namespace fb::zorb {

/// The pen knows what it meets by these words in an object's name.
inline constexpr char checkpointName[] = "hint_circles";
inline constexpr char areaName[] = "colliders";

/// The root of a level: it judges each stroke, and runs the presentation of the win.
class LevelController : public Component {
public:
    static inline Ref<LevelController> instance;

    /// `value` is 0 for the player's release, and 1 for the simulated one, which never counts as a failure.
    void isLevelCompleted(int value);
    void enableTheHints();
    void resetCheckpoints();
    /// Does nothing once all levels have been played, or on a level without a tutorial.
    void setTutorialShown(bool shown);
    void show_hint_btn_fun();

    void showTickFun();
    void playLevelCompletionParticles();
    void showObj_after_fade_fun();
    void objs_to_hide_and_show_after_some_time();

    void highThePitchSound(float intensity, float speed, float delay);
    void slowThePitchSound(float intensity, float speed, float delay) { highThePitchSound(intensity, speed, delay); }
    void playTheSound();
    void change_game_bg_with_level_bg_fun();

    std::string level_name;
    std::vector<Ref<Object>> hintColliders;
    /// How many checkpoints a winning stroke may miss.
    int thresholdToComplete = 3;
    int completionCount = 0;
    bool isLevelDone = false;
    bool LevelCompleted_Bool = false;
    Ref<Animator> level_tutorial;
    Ref<Object> hint_img;
    /// What shakes its head at a stroke that did not win.
    Ref<Object> picture;
    bool ASPECT_HEIGHT_1 = false;
    bool ASPECT_WIDTH_0 = false;

    Ref<AudioSource> levelSound;
    /// Without this the level's own sound never starts.
    bool is_bg_off_in_start = false;
    bool change_game_bg_with_level_bg = false;
    bool is_bg_off_on_completion = false;
    bool reset_bg_volume_on_next_btn = false;
    bool changeSoundPitch = false;

    std::vector<Ref<Object>> objects_to_be_hide;
    std::vector<Ref<Object>> objects_to_be_show;
    bool are_objs_show_after = false;
    float time_to_show = 0;
    std::vector<Ref<Object>> objects_to_be_hide_after_some_time;
    std::vector<Ref<Object>> objects_to_be_show_after_some_time;
    bool showFadeEffectInLevel = false;
    float time_to_show_fade_effect = 0;
    Ref<Object> showObj_after_fade;
    float timeToPlayCompletionParticles = 0;
    float tickDelay = 1;
    Ref<Object> tickObj;

private:
    void awake() override;
    void start() override;

    void offerTutorial();
    void win();
    void placeTick();
    Routine popTick();
    Routine resetCloudsLater();
};

/// Keeps the pen away until a level's introduction has ended.
class controller_active_script : public Component {
public:
    static inline Ref<controller_active_script> instance;

    void activateTheControlelr();
    void level_complete_anim(const std::string& event_name);

    Ref<Animator> anim_for_event;
    std::vector<Ref<ParticleSystem>> particles_to_stop;

private:
    void awake() override;
    void start() override;
};

/// The banner of a hard level, which closes by itself.
class hard_level_panel : public Component {
public:
    static constexpr char closing[] = "hard_anim_close";

    Ref<Animator> anim;

private:
    void onEnable() override { run(closeLater()); }
    Routine closeLater();
};

} // namespace fb::zorb
