/*
 * Turns the finger's path into a string of pooled beads, and then into one falling body. Once the
 * game has started, and until a line is finished, update follows the first touch: StartDrawing
 * clears the former stroke, ContinueDrawing lays beads, and StopDrawing has dropLine build the
 * collider and free the body. Lifting the finger also raises OnLineDrawingComplete, which sets
 * IsLineDrawn and so ends the drawing.
 */
#include "games/physics_puzzles/vuzu_va_dodev/bead_drawer.hpp"

#include <cmath>

#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/tween/tween.hpp"
#include "games/physics_puzzles/vuzu_va_dodev/common.hpp"
#include "games/physics_puzzles/vuzu_va_dodev/game_manager.hpp"
#include "games/physics_puzzles/vuzu_va_dodev/level_manager.hpp"
#include "shell/flow/game_ui_controller.hpp"
#include "tuning/app_constants.hpp"

namespace fb::vuzu_va_dodev {

namespace {

constexpr float lineRadius = 0.23f;
constexpr float testSpacing = 0.65f;
constexpr int lightLevel = 29;
constexpr float lightGravity = 0.8f;

/// A cubic Bézier along the straight line, which crowds the beads a little at both ends of a step.
Vec2 pointOfStep(Vec2 from, Vec2 to, float t) {
    // From 0 to 1 the handles lie at 0.1 and 0.9: t 0.25 gives about 0.18, and t 0.5 gives 0.5.
    const Vec2 handle = 0.1f * (to - from);
    const float u = 1 - t;
    return u * u * u * from + 3 * u * u * t * (from + handle) + 3 * u * t * t * (to - handle) + t * t * t * to;
}

} // namespace

void DrawLine::awake() {
    rb2d = object().require<Body2D>();
    rb2d->setType(BodyType::Kinematic);
}

void DrawLine::onCollisionEnter(const Collision2D&) {
    if (!std::exchange(isCollided, true)) rb2d->setMass(1);
}

void LinePointEffect::onEnable() {
    DrawGameManager::OnLevelComplete->subscribe(*this, &LinePointEffect::hideGlow);
    tween::scale(*this, 0.8f, 0.3f).from(0.4f).ease(Ease::OutBack);
}

void LinePointEffect::onDisable() {
    DrawGameManager::OnLevelComplete->unsubscribe(*this);
}

void LinePointEffect::hideGlow() {
    object().child(0).setActive(false);
}

void BeadDrawer::onEnable() {
    DrawGameManager::OnGameStarts->subscribe(*this, &BeadDrawer::OnGameStarts);
    DrawGameManager::OnLineDrawingComplete->subscribe(*this, &BeadDrawer::IsLineDrawingComplete);
}

void BeadDrawer::onDisable() {
    DrawGameManager::OnGameStarts->unsubscribe(*this);
    DrawGameManager::OnLineDrawingComplete->unsubscribe(*this);
}

void BeadDrawer::start() {
    parentObject = instantiate(DrawGameManager::Instance().lineParentTr);
    // The pool holds as many beads as can show at once, and layBead relies on that size.
    for (int i = 0; i < maxBeads; ++i) {
        beadPool.emplace_back(instantiate(beadTemplate, parentObject).setActive(false).require<SpriteRenderer>());
    }
}

void BeadDrawer::OnGameStarts() {
    linePhysicsMat = DrawGameManager::Instance().lineDrawPhysics2dMat;
    IsGameStarted = true;
}

void BeadDrawer::UpdatePooledBeadSprite(const Sprite& currentSprite) {
    for (const Ref<SpriteRenderer>& bead : beadPool) bead->sprite = currentSprite;
}

void BeadDrawer::update() {
    if (!IsGameStarted || IsLineDrawn || !drawArea || AppConstants->IsDialogueOpened) return;
    if (input::touches().empty()) return;
    const input::Touch& touch = input::touches().front();
    const Vec2 point = Camera::main().screenToWorld(touch.position);
    const bool inside = drawArea->contains(point);

    if (touch.phase == input::Phase::Began) {
        // hasMoved is false until the first bead is laid, so the first stroke begins in the Moved
        // branch, and a mere tap before it starts nothing.
        if (inside && hasMoved) StartDrawing(point);
    } else if (touch.phase == input::Phase::Moved && inside) {
        if (!isDrawing) StartDrawing(point);
        ContinueDrawing(point);
    } else if (touch.phase == input::Phase::Moved) {
        // Without cantHitBorder the stroke only pauses outside; on its return, beads bridge the
        // gap from previousPoint.
        if (cantHitBorder && isDrawing) StopDrawing();
    } else if (touch.lifted() && isDrawing && hasMoved) {
        // A stroke without beads must not count as the line, or the player could not draw another.
        if (!drawnBeads.empty()) (*DrawGameManager::OnLineDrawingComplete)();
        StopDrawing();
    }
}

void BeadDrawer::StartDrawing(Vec2 point) {
    if (testMode) constantDistance = testSpacing;
    previousPoint = point;
    for (const Ref<SpriteRenderer>& bead : drawnBeads) bead->object().setActive(false);
    drawnBeads.clear();
    (*DrawGameManager::OnLineDrawingStarts)();
    isDrawing = true;
    beadsSpawned = 0;
}

void BeadDrawer::ContinueDrawing(Vec2 point) {
    const float span = distance(previousPoint, point);
    // previousPoint stays put on a short move, so slow movement adds up until it is worth a bead.
    // Right after StartDrawing the span is 0, and nothing is laid.
    if (span < constantDistance) return;
    if (!hasMoved) {
        if (!AppConstants->isSound && beadSound) myAudioSource->setLoop(true).play(beadSound);
        (*DrawGameManager::OnHintHideCalled)(LevelScript::Instance().isWheelLevel);
    }
    // A span of 1 at spacing 0.35 gives 2.86, rounded up to 3 beads at t 0, 1/3 and 2/3. The end
    // point gets none, as the next step starts with it.
    const float count = std::ceil(span / constantDistance);
    for (float i = 0; i < count; ++i) layBead(pointOfStep(previousPoint, point, i / count));
    previousPoint = point;
}

void BeadDrawer::layBead(Vec2 point) {
    // At the limit the oldest bead is hidden, so the line loses its tail and the pool has a free
    // bead again. The search below counts on finding one.
    if (beadsSpawned >= maxBeads) {
        drawnBeads.front()->object().setActive(false);
        drawnBeads.pop_front();
    }
    const Ref<SpriteRenderer> bead =
        *std::ranges::find_if(beadPool, [](const auto& pooled) { return !pooled->object().activeSelf(); });
    bead->object().setPosition(point).setActive(true);
    drawnBeads.push_back(bead);
    ++beadsSpawned;
    hasMoved = true;
    // Neighbours alternate between two draw orders, so that odd beads overlap even ones.
    bead->order = beadsSpawned % 2 == 1 ? 2 : 1;
    GameUiController::Ins->TapVibrateCustom(10);
}

void BeadDrawer::StopDrawing() {
    if (!drawnBeads.empty()) dropLine();
    myAudioSource->setLoop(false).stop();
    isDrawing = false;
}

void BeadDrawer::dropLine() {
    // Local points, because after a stop at the border the body has left the origin.
    std::vector<Vec2> points;
    // emplace_back returns the new point, so one pass both fills the list and sums it; points at
    // 0, 1 and 5 would average to 2. StopDrawing calls this only when beads are laid, so the
    // division below has at least one point.
    Vec2 sum{0};
    for (const Ref<SpriteRenderer>& bead : drawnBeads) sum += points.emplace_back(bead->object().localPosition());
    addPolylineCollider(*parentObject, points, lineRadius, {.material = linePhysicsMat});
    (*DrawGameManager::OnLineDrawingStarts)();
    if (testMode) return;

    auto& body = parentObject->require<Body2D>();
    if (LevelManager::level() == lightLevel) body.setGravityScale(lightGravity);
    body.setCentreOfMass(sum / static_cast<float>(points.size())).setType(BodyType::Dynamic);
}

} // namespace fb::vuzu_va_dodev
