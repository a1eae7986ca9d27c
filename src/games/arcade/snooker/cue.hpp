#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/core/core.hpp"
#include "engine/input/handlers.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/line_renderer.hpp"

namespace fb::snooker {

inline constexpr auto ballTag = "Ball";
inline constexpr auto cueBallName = "whiteball";

/// The cue ball. The player presses on it, pulls back and lets go, and it is struck away from the pull.
class Snooker2D : public Component, public TouchHandler {
public:
    /// Where the cue ball comes back after a foul.
    static inline PerRun<Vec3> ballInitPos{Vec3{0}};

    Routine ResetCueBallAfterPocket();
    /// Puts the whole table back.
    void ResetGame();
    void HideShowStick();

    Ref<Renderer> stickRenderer;
    Ref<Object> stick;
    Ref<Object> selectionFx;
    Ref<Object> Toturials;
    Ref<LineRenderer> trailLineRenderer;
    Ref<LineRenderer> aimLineRenderer;
    Ref<Body2D> rb;
    Ref<CircleCollider> Collider2d;
    /// The area that a press must hit for the aim line to appear.
    Ref<Collider2D> Collider2d2;
    Ref<AudioSource> MyAudio;
    Ref<Camera> MyCamera;
    /// Where a returned ball is clear of the cushions and the pockets.
    Rect openCloth;

    /// The stick's offset along its up axis, and the farthest that may be. Both are negative.
    float dist = 0;
    float maxDist = -3;
    float forceMultiplier = 2.5f;
    float maxForce = 10;
    float zoomSpeed = 20;

    bool dragging = false;
    bool isBallStopped = false;
    /// The length of the pull, by which the camera zooms out.
    float AppliedIncrementSized = 0;

private:
    struct RackedBall {
        Ref<Object> ball;
        Vec3 position;
        Vec3 scale;
    };

    void start() override;
    void update() override;
    void onTouchDown() override;
    void onTouchDrag() override;
    void onTouchUp() override;

    void InitializeBalls();
    Vec3 GetMouseWorldPosition() const;
    void UpdateAimLine(Vec3 point, float pull);
    void UpdateTrailLine(Vec2 point);
    Routine CameraSizeBackToZero();
    void placeStick(Vec2 upAxis);

    bool follow = true;
    /// Until the table is touched, the pointer is wherever it was in the last scene.
    bool touched_ = false;
    Vec3 dragStartPosition{0};
    Vec3 dragEndPosition{0};
    Vec2 initialMousePosition{0};
    Vec3 ballInitScale{1};
    float minDist = 0;
    float InitialOrhotSize = 0;
    std::vector<RackedBall> balls;
};

/// An object ball, which clicks against the others and stops dead once it only creeps.
class SnookerBall : public Component, public ContactListener2D {
public:
    Ref<Body2D> rb;
    Ref<AudioSource> ballClipAudio;
    float stopThreshold = 0.05f;

private:
    void update() override;
    void onCollisionEnter(const Collision2D& collision) override;
};

/// A cushion, which knocks when a ball hits it.
class Wall : public Component, public ContactListener2D {
public:
    Ref<AudioSource> MyAudio;

private:
    void onCollisionEnter(const Collision2D& collision) override;
};

} // namespace fb::snooker
