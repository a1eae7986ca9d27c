/*
 * Turns a press, a pull and a release into a shot with the cue ball, and sounds the knocks of
 * balls and cushions. While the ball rests, update turns the stick by the pointer and onTouchDown
 * accepts a new pull; onTouchDrag then draws the lines and zooms the camera out, and onTouchUp
 * strikes. After a shot the stick is hidden until the ball is at rest again. GameStateManager must
 * have its balls before start runs, because their places are recorded there for ResetGame.
 */
#include "games/arcade/snooker/cue.hpp"

#include "engine/input/input.hpp"
#include "engine/settings/settings.hpp"
#include "games/arcade/snooker/table.hpp"
#include "shell/flow/game_manager.hpp"

namespace fb::snooker {
namespace {

constexpr auto tutorialKey = "ToturialsFist";
// Compared with a squared speed, so the ball counts as at rest below about 0.45.
constexpr float restingSpeedSquared = 0.2f;
constexpr float audibleSpeedSquared = 1;
constexpr float stickDelay = 0.2f;
constexpr float returnDepth = -0.1f;
constexpr float aimDepth = 100;
constexpr float aimWidth = 0.05f;
constexpr float longestAim = 5.5f;
constexpr float longestTrail = 7;
constexpr float widestView = 14;
constexpr float scrollPerNotch = 0.1f;

bool soundIsOn() {
    return GameManager::Instance->Sound == 0;
}

bool cueIsFrozen() {
    return GameManager::Instance->StopPlay || GameStateManager::Instance->gameCompleted;
}

void show(Ref<LineRenderer> line, bool shown) {
    if (line) line->setEnabled(shown);
}

void soundImpact(const Collision2D& collision, AudioSource& source) {
    const float hitVelocity = dot(collision.relativeVelocity, collision.relativeVelocity);
    if (collision.hasTag(ballTag) && hitVelocity > audibleSpeedSquared && soundIsOn()) source.play();
}

} // namespace

void Snooker2D::start() {
    InitialOrhotSize = MyCamera->size;
    *ballInitPos = object().position();
    ballInitScale = object().scale();
    minDist = -1.5f * Collider2d->radius();
    // Both limits are negative, and clamp needs maxDist to be the lower: with a radius of 0.34
    // minDist is -0.51, and the default maxDist of -3 gives a start at -1.5.
    dist = std::clamp(maxDist / 2, maxDist, minDist);
    stick->setPosition(object().position()).setAngle(0);
    for (const Ref<LineRenderer>& line : {trailLineRenderer, aimLineRenderer}) {
        if (line) line->points.assign(2, Vec3{0});
        show(line, false);
    }
    if (aimLineRenderer) aimLineRenderer->width = aimWidth;
    InitializeBalls();
    if (settings::getInt(tutorialKey) == 0) {
        Toturials->setActive(true);
        settings::setInt(tutorialKey, 1);
    }
}

void Snooker2D::InitializeBalls() {
    for (const Ref<Object>& ball : GameStateManager::Instance->balls) {
        balls.push_back({ball, ball->position(), ball->scale()});
    }
}

void Snooker2D::update() {
    if (cueIsFrozen()) return;
    touched_ = touched_ || input::held();
    isBallStopped = dot(rb->velocity(), rb->velocity()) < restingSpeedSquared;
    selectionFx->setActive(isBallStopped);
    if (aimLineRenderer) aimLineRenderer->color = isBallStopped ? colors::white : colors::clear;
    if (!isBallStopped) return;

    rb->stop();
    if (const auto wheel = input::wheel()) dist = std::clamp(dist + wheel->notches * scrollPerNotch, maxDist, minDist);
    if (follow) {
        placeStick(touched_ ? input::worldPosition() - rb->position() : Vec2{0, -1});
    } else {
        // This is the first frame at rest after a shot. HideShowStick only flips the renderer, so
        // this call pairs with the one in onTouchUp: that one hides the stick, this one shows it.
        follow = true;
        after(stickDelay, &Snooker2D::HideShowStick);
    }
}

void Snooker2D::onTouchDown() {
    if (cueIsFrozen()) return;
    Toturials->setActive(false);
    if (!isBallStopped) return;

    dragging = true;
    dragStartPosition = GetMouseWorldPosition();
    // The press also sets where the ball returns after a foul, clamped so that a press beyond
    // openCloth gives a point on its edge.
    const Vec2 press = dragStartPosition;
    *ballInitPos = {glm::clamp(press, openCloth.min, openCloth.max), returnDepth};
    // Missing the grip costs only the aim line; dragging is already set, so the pull still counts.
    if (!Collider2d2->contains(press)) return;
    initialMousePosition = press;
    show(aimLineRenderer, true);
    UpdateAimLine(dragStartPosition, 0.1f);
}

void Snooker2D::onTouchDrag() {
    if (GameManager::Instance->StopPlay || !dragging) return;
    dragEndPosition = GetMouseWorldPosition();
    placeStick(dragStartPosition - dragEndPosition);
    dist = maxDist;
    // UpdateAimLine takes the zoom from this length, so it must be set first.
    AppliedIncrementSized = distance(dragStartPosition, dragEndPosition);
    UpdateTrailLine(dragEndPosition);
    show(trailLineRenderer, true);
    UpdateAimLine(dragEndPosition, AppliedIncrementSized);
}

void Snooker2D::onTouchUp() {
    if (GameManager::Instance->StopPlay || !dragging) return;
    const Vec2 pull = dragEndPosition - dragStartPosition;
    // With the defaults a pull of 3 gives 7.5, and from 4 on the impulse stays at 10.
    rb->addImpulse(-normalized(pull) * std::min(length(pull) * forceMultiplier, maxForce));
    // maxDist is negative, hence the sign: a pull of 1.5 plays at half volume, 3 or more at full.
    if (soundIsOn()) MyAudio->setVolume(clamp01(-length(pull) / maxDist)).play();

    follow = false;
    dragging = false;
    show(trailLineRenderer, false);
    show(aimLineRenderer, false);
    AppliedIncrementSized = 0;
    after(stickDelay, &Snooker2D::HideShowStick);
    run(CameraSizeBackToZero());
}

Vec3 Snooker2D::GetMouseWorldPosition() const {
    return MyCamera->screenToWorldAt(input::position(), MyCamera->nearClip);
}

void Snooker2D::placeStick(Vec2 upAxis) {
    const Vec2 up = normalized(upAxis);
    stick->setAngle(up == Vec2{0} ? 0 : angleOf(up) - 90);
    // As dist is negative, the stick's origin lies behind the ball: with up {0, 1} and dist -1.5
    // it is 1.5 below.
    stick->setPosition(object().position() + stick->up() * dist);
}

void Snooker2D::UpdateAimLine(Vec3 point, float pull) {
    if (!aimLineRenderer) return;
    MyCamera->size = std::clamp(InitialOrhotSize + AppliedIncrementSized, InitialOrhotSize, widestView);
    const Vec2 aim = normalized(dragStartPosition - point) * std::min(pull, longestAim);
    aimLineRenderer->points = {Vec3{rb->position(), aimDepth}, Vec3{rb->position() + aim, aimDepth}};
}

void Snooker2D::UpdateTrailLine(Vec2 point) {
    if (!trailLineRenderer) return;
    const Vec2 pull = clampLength(point - initialMousePosition, longestTrail);
    trailLineRenderer->points = {object().position(), Vec3{rb->position() + pull, 0}};
}

Routine Snooker2D::CameraSizeBackToZero() {
    while (MyCamera->size > InitialOrhotSize) {
        MyCamera->size = moveTowards(MyCamera->size, InitialOrhotSize, zoomSpeed * clock::delta());
        co_await nextFrame();
    }
}

void Snooker2D::HideShowStick() {
    stickRenderer->setEnabled(!stickRenderer->enabled());
}

Routine Snooker2D::ResetCueBallAfterPocket() {
    co_await seconds(0.1f);
    // The pocket has shrunk the ball to nothing, so the scale has to come back with the place.
    object().setPosition(Vec3{Vec2{*ballInitPos}, returnDepth}).setScale(ballInitScale);
    rb->stop();
}

void Snooker2D::ResetGame() {
    for (const auto& [ball, position, scale] : balls) {
        // Pocketed balls are inactive and shrunk to 0, so both are undone.
        ball->setPosition(position).setScale(scale).setActive(true);
        ball->require<Body2D>().stop();
    }
    stick->setPosition(*ballInitPos).setAngle(0);
    object().setPosition(*ballInitPos);
    rb->stop();
    if (const Ref<GameStateManager> table = GameStateManager::Instance) {
        table->gameCompleted = false;
        table->movesCountVal = 0;
    }
}

void SnookerBall::update() {
    if (rb->speed() < stopThreshold) rb->stop();
}

void SnookerBall::onCollisionEnter(const Collision2D& collision) {
    soundImpact(collision, *ballClipAudio);
}

void Wall::onCollisionEnter(const Collision2D& collision) {
    soundImpact(collision, *MyAudio);
}

} // namespace fb::snooker
