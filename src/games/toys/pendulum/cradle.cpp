/*
 * Lets the pointer pull 3D bodies about on a spring, and holds the cradle's helpers for strings,
 * hint and sounds. A press leads to grab, which casts a ray, ties the joint to the body it hits
 * and starts hold; that coroutine moves the joint's handle each frame until the pointer is
 * released. The subclasses differ in when they grab and where their joint comes from.
 */
#include "games/toys/pendulum/cradle.hpp"

#include "engine/core/core.hpp"
#include "engine/input/input.hpp"
#include "shell/flow/game_manager.hpp"

namespace fb::pendulum {

void SpringDragger::grab(Camera& camera, Vec3 axes) {
    constexpr float reach = 100;
    const std::optional<Hit3D> hit = physics3d::raycast(camera.screenToRay(input::position()), reach);
    if (!hit) return;
    Body3D* body = hit->collider->body();
    // While a hold is still running a second grab is refused, so the damping saved by the first
    // cannot be overwritten with the raised values.
    if (!body || body->isKinematic() || holding_.running()) return;

    SpringJoint3D& link = joint();
    link.object().setPosition(hit->point);
    const Vec3 centre = body->position() + object().rotation() * body->object().toLocal(body->worldCentreOfMass());
    link.setAnchor(attachToCenterOfMass ? link.object().toLocal(centre) : Vec3{0});
    link.spring = spring;
    link.damper = damper;
    link.maxDistance = distance;
    link.setConnectedBody(body);
    holding_ = run(hold(body, camera, hit->distance, axes));
}

Routine SpringDragger::hold(Ref<Body3D> body, Ref<Camera> camera, float depth, Vec3 axes) {
    const float ownDrag = body->linearDamping();
    const float ownAngularDrag = body->angularDamping();
    body->setLinearDamping(drag).setAngularDamping(angularDrag);
    while (input::held()) {
        Object& handle = springJoint->object();
        // The handle stays at the depth where the ray first hit. An axis of 0 cancels movement
        // along it, so {1, 1, 0} keeps the handle's z.
        handle.moveBy((camera->screenToRay(input::position()).at(depth) - handle.position()) * axes);
        co_await nextFrame();
    }
    // The body may have gone during the hold, so it is checked before its own damping is put back.
    if (body) body->setLinearDamping(ownDrag).setAngularDamping(ownAngularDrag);
    springJoint->setConnectedBody(nullptr);
}

void DragRigidbodyObjectFeatured::update() {
    if (!mouseBottomLeft || !input::pressed()) return;
    Camera* own = object().get<Camera>();
    grab(own ? *own : Camera::main(), Vec3(onlyDragInX, onlyDragInY, onlyDragInZ));
}

SpringJoint3D& DragRigidbodyObjectFeatured::joint() {
    // The joint is made at the first grab and reused. Its object is kinematic, so the spring pulls
    // the ball and not the handle.
    if (!springJoint) {
        Object& dragger = scenes::root().addChild("Rigidbody Dragger");
        addBody3D(dragger, {.kinematic = true});
        springJoint = addSpring3D(dragger);
    }
    return *springJoint;
}

void DragRigidbody::update() {
    if (input::pressed() && !GameManager::Instance->StopPlay) grab(*mainCamera, Vec3{1});
}

void DragRigidbody::onCollisionEnter(const Collision3D&) {
    if (!Play->isPlaying()) Play->play();
}

void DrawLineNewton::lateUpdate() {
    MyLineRendere->points = {physics::drawnPosition(object()), fixedVector};
}

void PendolumScripts::update() {
    HideObejct->setActive(!GameManager::Instance->StopPlay);
}

void PlaySoundEventsRandom::playIf(bool wanted) {
    // Requests made while a clip sounds are dropped, not queued; the timer below reopens the way
    // after the clip's length.
    if (!wanted || isPlaying || ListSounds.empty()) return;
    const AudioClip& clip = dice().pick(ListSounds);
    object().require<AudioSource>().play(clip);
    isPlaying = true;
    after(clip.length(), [this] { isPlaying = false; });
}

} // namespace fb::pendulum
