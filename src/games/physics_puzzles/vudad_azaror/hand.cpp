/*
 * Drives the player's hand from touch input, lets it grab the target and draws it back along the
 * arm's bends to finish the level. Movement and rotation each check the same set of state flags,
 * which game events raise, so a pick or a failure closes their input. The grabber notes a target
 * on trigger contact and takes it in lateUpdate once the finger is up. The target then rides on
 * the hand back to the starting node, after which OnGameComplete is raised.
 */
#include "games/physics_puzzles/vudad_azaror/hand.hpp"

#include "engine/core/clock.hpp"
#include "engine/input/input.hpp"
#include "engine/tween/tween.hpp"
#include "games/physics_puzzles/vudad_azaror/arm.hpp"
#include "games/physics_puzzles/vudad_azaror/audio.hpp"
#include "games/physics_puzzles/vudad_azaror/common.hpp"
#include "games/physics_puzzles/vudad_azaror/game_manager.hpp"
#include "games/physics_puzzles/vudad_azaror/level_manager.hpp"
#include "kit/showing.hpp"
#include "shell/util/feedback.hpp"

namespace fb::vudad_azaror {
namespace {

using Grabber = HandTargetGrabber;

constexpr Color overTarget{0, 1, 1, 1};

} // namespace

void HandControl::start() {
    events->OnGamePaused.subscribe(whileEnabled(*this), &HandControl::OnLevelPaused);
    events->OnSceneLoaded.subscribe(whileEnabled(*this), &HandControl::OnSceneLoaded);
    afterIntro(*this, callback(*this, &HandControl::IsGameStarted));
}

// Of these flags only isPaused goes back to false; a pick, a win, a failure or a scene load shuts
// input off for good.
bool HandControl::takesInput() const {
    return isGameStarted && !isPaused && !isSceneLoaded && !isItemPicked && !isLevelComplete && !isLevelFailed;
}

void HandMovement::start() {
    HandControl::start();
    rb = object().require<Body2D>();
    events->OnGameFailed.subscribe(whileEnabled(*this), &HandMovement::IsLevelFailed);
    events->OnGameComplete.subscribe(whileEnabled(*this), &HandMovement::IsLevelComplete);
    events->OnItemPicked.subscribe(whileEnabled(*this), &HandMovement::OnItemPicked);
}

void HandMovement::update() {
    // A drag that is under way when input closes is dropped too, so after a pause the finger must
    // press again before the hand follows.
    if (!takesInput()) return delta.reset();
    if (input::pressed()) {
        initialPosition = rb->position();
        // Keeping this offset stops the hand from jumping to the finger. With the hand at (2, 1)
        // and a press at (3, 1) it is (1, 0), so a finger at (5, 1) sends the hand to (4, 1).
        delta = input::worldPosition() - initialPosition;
    }
    if (input::released()) {
        rb->setVelocity({0, 0});
        dragSoundPlayed = false;
    }
    if (!input::held() || !delta) return;
    tween::moveBody(rb, input::worldPosition() - *delta, 0.1f).ease(Ease::Linear);
    HandleDragSound();
}

void HandMovement::HandleDragSound() {
    // Measured from where the hand was at the press, so a tap or a tremble of up to 0.05 units
    // stays silent.
    if (dragSoundPlayed || distance(rb->position(), initialPosition) <= 0.05f) return;
    play("Slide");
    dragSoundPlayed = true;
}

void HandMovement::onCollisionExit(const Collision2D& collision) {
    if (collision.object().name() == pegName) halt();
}

void HandMovement::IsLevelFailed() {
    isLevelFailed = true;
    halt();
}

// Ends the tween as well as the velocity, since either one left alone would keep the body moving.
// rb is empty until start has fetched it.
void HandMovement::halt() {
    if (!rb) return;
    tween::killOnly(rb);
    rb->setVelocity({0, 0});
}

void HandRotation::start() {
    HandControl::start();
    if (VudadAzarorGameManager::instance) joystick = VudadAzarorGameManager::instance->joyStickController;
    events->OnItemPicked.subscribe(whileEnabled(*this), &HandRotation::IsItemPicked);
    events->OnGameComplete.subscribe(whileEnabled(*this), &HandRotation::LevelComplete);
    events->OnGameFailed.subscribe(whileEnabled(*this), &HandRotation::LevelFailed);
    startScale = object().scale();
    StartBreathing();
}

void HandRotation::update() {
    constexpr float deadZone = 0.1f;
    if (!takesInput() || !input::held() || !joystick) return;
    const Vec2 push = joystick->direction();
    if (std::abs(push.x) <= deadZone && std::abs(push.y) <= deadZone) return;
    const Quat goal = fromEuler({0, 0, angleOf(push) + initialRotationOffset});
    // At speed 20 a frame of 0.016 s covers 0.32 of the remaining turn. The clamp makes frames of
    // 0.05 s or longer land on the goal instead of passing it.
    object().setRotation(slerp(object().rotation(), goal, clamp01(speed * clock::delta())));
}

void HandRotation::IsItemPicked() {
    isItemPicked = true;
    StopBreathing();
}

// One breath takes a second and then starts the next. Each must end on startScale, because the
// next peak is worked out from the current scale and the hand would otherwise grow from breath to
// breath.
void HandRotation::StartBreathing() {
    tween::sequence(object())
        .append(tween::scale(object(), object().scale() * 1.1f, 0.5f))
        .append(tween::scale(object(), startScale, 0.5f))
        .onComplete(*this, &HandRotation::StartBreathing);
}

void HandRotation::StopBreathing() {
    tween::kill(object());
    tween::scale(object(), startScale, 0.5f);
}

void Grabber::awake() {
    instance = *this;
    shineParticle = object().child(1).child(1).require<ParticleSystem>();
    myHandSpr = myRotatingHandTr->require<SpriteRenderer>();
    events->OnHandSkinInitialize.subscribe(whileEnabled(*this), &Grabber::GetHandSkin);
    events->OnItemPicked.subscribe(whileEnabled(*this), &Grabber::OnItemPicked);
    // Raises OnHandSkinInitialize, which GetHandSkin answers by writing to shineParticle and
    // myHandSpr, so both references and the subscription must be in place by now. The level
    // manager's awake must have set its instance as well.
    VudadAzarorLevelManager::instance->InitHandSkin();
    after(1, &Grabber::ShowShineParticleOnStart);
}

void Grabber::start() {
    events->OnGameComplete.subscribe(whileEnabled(*this), &Grabber::IsLevelComplete);
    events->OnGameFailed.subscribe(whileEnabled(*this), &Grabber::IsLevelFailed);
    events->OnGamePaused.subscribe(whileEnabled(*this), &Grabber::OnLevelPaused);
    if (isSwitchedOn(keys::cameraIntro)) after(0.01f, &Grabber::TriggerCameraTransition);
}

void Grabber::GetHandSkin(Sprite open, Sprite closed, Color handShineColor) {
    myHandSpr->sprite = std::move(open);
    closedHandSprite = std::move(closed);
    shineParticle->options.colors = {handShineColor};
}

void Grabber::ShowShineParticleOnStart() {
    kit::show(shineParticle);
}

void Grabber::update() {
    if (isLevelComplete || isItemPicked || isLevelFailed || isPaused) return;
    if (input::pressed()) isMouseUp = false;
    if (input::released()) {
        detectedTarget = false;
        // Stays true until the next press, so a hand that slides onto the target just after the
        // release still grabs it.
        isMouseUp = true;
    }
}

void Grabber::lateUpdate() {
    if (!isMouseUp || !tempTargetObj) return;
    events->OnLineDisconnected();
    events->OnItemPicked();
    events->OnGameCompleteEarly();
    RollBack();
    // OnItemPicked has set isItemPicked by now, so update returns early and can't raise this
    // again: the grab runs once.
    isMouseUp = false;
}

void Grabber::onTriggerEnter(Collider2D& other) {
    if (!other.object().hasTag(tags::target) || detectedTarget) return;
    detectedTarget = true;
    SetLineRendererColor(overTarget);
    shell::vibrateIfAllowed(70);
    tempTargetObj = other.object();
}

void Grabber::onTriggerExit(Collider2D& other) {
    // Once the finger is up or the item is picked, leaving the trigger no longer forgets the
    // target, which the pull-back still needs.
    if (!other.object().hasTag(tags::target) || !tempTargetObj || !detectedTarget || isMouseUp || isItemPicked) return;
    SetLineRendererColor(colors::black);
    detectedTarget = false;
    tempTargetObj = nullptr;
}

void Grabber::onCollisionEnter(const Collision2D& collision) {
    if (!collision.hasTag(tags::character) || isLevelFailed || isLevelComplete) return;
    isLevelFailed = true;
    hitCharacter(collision.other, collision.points);
}

void Grabber::SetLineRendererColor(Color color) {
    if (ArmController::instance && ArmController::instance->lineRenderer)
        ArmController::instance->lineRenderer->color = color;
}

void Grabber::RollBack() {
    play("RollBack");
    myHandSpr->sprite = closedHandSprite;
    PickTheTargetItem(callback(*this, &Grabber::MoveHand));
}

void Grabber::PickTheTargetItem(Action onComplete) {
    tempTargetObj->setParent(object());
    tween::localMove(tempTargetObj, Vec3{0, -0.1f, 0}, 0.2f)
        .onComplete([target = tempTargetObj, onComplete = std::move(onComplete)] {
            if (target->childCount() > 0) {
                target->child(0).setActive(false);
                target->setLayer(physics::ignoredLayer());
            }
            onComplete();
        });
}

void Grabber::MoveHand() {
    if (isLevelFailed) return;
    object().setLayer(physics::ignoredLayer());
    PullBackRecursive(static_cast<int>(ArmController::instance->lineRenderer->points.size()) - 1);
}

// With five points MoveHand passes 4: the hand goes to point 3, that point is removed and the next
// call gets 3. Points 2 and 1 follow, and index 1 snaps home. A line of two points or fewer snaps
// home at once.
void Grabber::PullBackRecursive(int currentIndex) {
    if (isLevelFailed || pullingComplete) return;
    if (currentIndex <= 1) return snapHome();
    const int bend = currentIndex - 1;
    const Vec3 goal = ArmController::instance->lineRenderer->points.at(bend);
    const Action next = callback(*this, &Grabber::PullBackRecursive, bend);
    tween::move(object(), goal, distance(object().position(), goal) / speed)
        .ease(Ease::Flash)
        .onComplete(ArmController::instance, &ArmController::RemovePointAtIndex, bend, next);
}

void Grabber::snapHome() {
    playOneShot("Woosh");
    tween::move(object(), startingNode->position(), 0.22f).ease(Ease::Flash).owner(*this).onComplete([this] {
        // Completion comes 0.22 + 0.1 = 0.32 s after the snap begins, just longer than the 0.3 s
        // turn below.
        after(0.1f, &Grabber::ShowGameCompletePanel);
    });
    tween::rotate(myRotatingHandTr, startingNode->angle(), 0.3f).onComplete([] {
        ArmController::instance->stopFollowingLine = true;
    });
}

void Grabber::ShowGameCompletePanel() {
    if (VudadAzarorGameManager::instance) events->OnGameComplete();
}

void Grabber::IsLevelComplete() {
    SetLineRendererColor(colors::black);
    isLevelComplete = true;
    pullingComplete = true;
}

void Grabber::IsLevelFailed() {
    isLevelFailed = true;
    tween::kill(object());
}

void Grabber::TriggerCameraTransition() {
    Camera& camera = Camera::main();
    originalCameraPosition = camera.object().position();
    originalOrthoSize = camera.size;
    tween::cameraSize(camera, originalOrthoSize - 3, transitionDuration);
    run(tourLevel());
}

// Each co_await holds the next step until its move ends. At the default duration of 1 s the way
// back starts after 1 + 1 + 0.3 = 2.3 s and takes 1 / 1.5, about 0.67 s.
Routine Grabber::tourLevel() {
    co_await tween::move(Camera::main(), Vec2(object().parent()->position()), transitionDuration);
    co_await tween::move(Camera::main(), Vec2(targetObj->position()), transitionDuration);
    after(0.3f, &Grabber::ResetCamera);
}

void Grabber::ResetCamera() {
    tween::cameraSize(Camera::main(), originalOrthoSize, transitionDuration / 1.5f);
    tween::move(Camera::main(), originalCameraPosition, transitionDuration / 1.5f);
}

} // namespace fb::vudad_azaror
