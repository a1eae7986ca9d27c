#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/core/template.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics2d/collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/handle.hpp"
#include "engine/ui/ui.hpp"

namespace fb::zorb {

inline constexpr char failureStep[] = "Fail_Count";

/// The line behind the pen, edged so that it stands out on a picture of its own colour. Leave `color` white.
class PenTrail : public TrailRenderer {
public:
    Color ink;
    Color edgeColor;
    /// How far the edge shows on either side, in world units.
    float edge = 0;

    void draw(Painter& painter) override;
};

/// Runs one level: chooses and loads it, turns touches into strokes, saves the win and leads on to the next load.
/// It sits on the pen, whose trigger events it hears.
class LineController : public Component, public ContactListener2D {
public:
    static inline Ref<LineController> instance;

    /// Drops the stroke without judging it.
    void On_Mouse_Up();
    /// Whether the level still takes strokes.
    bool isPlaying() const;

    void levelComplete_lineController();
    void showNextBtn();
    void nextBtnFun();
    void replayBtnFun();
    void settingsBtnFun();
    void showFadeEffect() { run(fadeThrough()); }

    /// Raised by each win, once it is stored.
    Event<> saved;

    bool isControllerActive = true;
    bool isDragging = false;
    bool is_mouse_down = false;
    bool isLineOutOfBoundry = false;
    bool CanLevlLoad = false;
    int levelTriesCount = 0;
    /// The length of the order, with its tag.
    int totalLevels = 0;

    /// How far the pen is above the finger.
    float offset_value = 0;
    bool detectSwipeOnlyAfterRelease = false;
    float SWIPE_THRESHOLD = 20;
    float stopSoundThreshold = 0.15f;

    Ref<Object> dragged_object;
    Ref<SpriteRenderer> sprite_dragged_object;
    Ref<TrailRenderer> trail_dragged_object;
    Ref<ParticleSystem> line_particles;
    Ref<ParticleSystem> levelCompletionParticles;
    Ref<AudioSource> missSound;
    Ref<Object> levelParent;
    Ref<Object> levelParent_Aspect_Height_1;
    Ref<Object> levelParent_Aspect_Width_0;

    Ref<Text> topLevelNum;
    Ref<RowLayout> horizontal_layout;
    Ref<Object> nextBtn;
    Ref<Object> replay_Btn;
    Ref<Object> nextBtn_arrow;
    Ref<Button> nextBtns;
    Ref<Button> replay_Btns;
    Ref<Object> hintBtn;
    Ref<Object> hard_level_panel;
    Ref<Image> transitionScreen;

private:
    static constexpr char unlockCall[] = "enable_the_controller";

    void awake() override;
    void start() override;
    void update() override;
    void onTriggerEnter(Collider2D& other) override;
    void onTriggerExit(Collider2D& other) override;
    bool isOverArea() const;
    /// The stroke goes on, and its release throws it away.
    void leaveArea();

    void chooseLevel();
    Routine loadLevel();
    void place(const Template& recipe);
    void announceLevel();
    void showBanner();
    void check_rate_us();
    void fun_beforeNextBtnClicked();
    void lockButtons(bool isReplay);
    void reload(const char* step, const char* rawPlacement);
    Routine fadeThrough();

    void press();
    void release();
    void on_mouse_down_dummy();
    void on_mouseUp_dummy(int value);
    void landPen();
    void liftPen();
    void checkSwipe();
    void enable_the_controller();
    Routine unlockAfterCancel();
    void setEmitting(bool emitting);

    Ref<Camera> cam_obj;
    Vec2 fingerDown{0};
    Vec2 fingerUp{0};
    /// How long the finger has rested.
    float t = 0;
    int intensityValue = 0;
    int top_level_num_comp = 0;
    TaskHandle pulse_;
    bool touchOnPopup_ = false;
    Tween arrowPulse_;
};

} // namespace fb::zorb
