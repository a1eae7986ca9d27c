#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/input/handlers.hpp"
#include "engine/physics3d/physics3d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/line_renderer.hpp"

namespace fb::pendulum {

/// What the two draggers share: a spring that pulls the body under the finger after it.
class SpringDragger : public Component {
public:
    float spring = 50;
    float damper = 5;
    /// The damping of a body while it is held.
    float drag = 10;
    float angularDrag = 5;
    float distance = 0.2f;
    bool attachToCenterOfMass = true;
    Ref<SpringJoint3D> springJoint;

protected:
    /// Takes hold of the free body under the pointer, if there is one, and follows along the axes that are 1.
    void grab(Camera& camera, Vec3 axes);
    virtual SpringJoint3D& joint() { return *springJoint; }

private:
    Routine hold(Ref<Body3D> body, Ref<Camera> camera, float depth, Vec3 axes);

    TaskHandle holding_;
};

/// A dragger that makes its own joint, and can be kept to some axes.
class DragRigidbodyObjectFeatured : public SpringDragger {
public:
    bool onlyDragInX = true;
    bool onlyDragInY = true;
    bool onlyDragInZ = true;
    /// Whether the primary pointer grabs, which is the only one that a touch screen has.
    bool mouseBottomLeft = true;

private:
    void update() override;
    SpringJoint3D& joint() override;
};

/// A dragger that is given its joint and camera, rests while play is frozen, and sounds when its own body is struck.
class DragRigidbody : public SpringDragger, public ContactListener3D {
public:
    Ref<Camera> mainCamera;
    Ref<AudioSource> Play;

private:
    void update() override;
    void onCollisionEnter(const Collision3D&) override;
};

/// A string from a ball to a fixed point.
class DrawLineNewton : public Component {
public:
    /// The fixed end, from where the ball starts.
    Vec3 RelativeEndPoint{0};
    Ref<LineRenderer> MyLineRendere;

private:
    void start() override { fixedVector = object().position() + RelativeEndPoint; }
    void lateUpdate() override;

    Vec3 fixedVector{0};
};

/// Hides an object while play is frozen.
class PendolumScripts : public Component {
public:
    Ref<Object> HideObejct;

private:
    void update() override;
};

/// Plays one of its clips on its object's audio source at the chosen events, and never two at once.
class PlaySoundEventsRandom : public Component, public ContactListener3D, public TouchHandler {
public:
    std::vector<AudioClip> ListSounds;
    bool onPointerDown = false;
    bool onPointerUp = false;
    bool onPointerEnter = false;
    bool onPointerExit = false;
    bool onCollision = false;
    int speedThreshold = 2;
    bool isPlaying = false;

private:
    void start() override { object().require<AudioSource>().setPlayOnEnable(false); }
    void onCollisionEnter(const Collision3D& hit) override { playIf(onCollision && hit.speed() > speedThreshold); }
    void onTouchDown() override { playIf(onPointerDown); }
    void onTouchUp() override { playIf(onPointerUp); }
    void onTouchEnter() override { playIf(onPointerEnter); }
    void onTouchExit() override { playIf(onPointerExit); }
    void playIf(bool wanted);
};

} // namespace fb::pendulum
