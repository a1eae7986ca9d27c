/*
 * Turns a drag into a line drawn along the figure's edges, one edge at a time, and decides whether
 * the attempt is won or lost. A touch picks the nearest edge and the end to draw from. Each frame
 * of the drag then either moves on to a neighbouring edge or redraws the current one up to the
 * finger. Edges left behind are locked by `isPermanent`, and the number still unlocked tells how
 * close the end is. The attempt ends in the coroutine `win` or `fail`, which update flags shared
 * through `AppConstants` and the game manager.
 */
#include "games/line_puzzles/vir_evuv/line_tracer.hpp"

#include "engine/animation/animator.hpp"
#include "engine/input/input.hpp"
#include "engine/particles/particles.hpp"
#include "engine/render/render.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/ui.hpp"
#include "games/line_puzzles/vir_evuv/game_manager.hpp"
#include "games/line_puzzles/vir_evuv/levels.hpp"
#include "games/line_puzzles/vir_evuv/sound_manager.hpp"
#include "games/line_puzzles/vir_evuv/ui_manager.hpp"
#include "kit/showing.hpp"
#include "monetization/app/adjust_tracking_manager.hpp"
#include "tuning/app_constants.hpp"

namespace fb::vir_evuv {
namespace {

constexpr float wholeEdge = 100;
constexpr float mostOfLastEdge = 80;
constexpr float lastNodeDelay = 0.1f;
constexpr float failureShownFor = 0.2f;

VirevuvGameManager& game() {
    return *VirevuvGameManager::Instance;
}

void makeMarkerIfMissing() {
    // The marker is kept on the game manager, so a later level's tracer finds the same one and
    // doesn't make another.
    if (game().tracingMarkerInstance || !game().tracingMarkerPrefab) return;
    Object& marker = instantiate(game().tracingMarkerPrefab).setActive(false);
    game().tracingMarkerInstance = marker;
    game().tracingObjectSpriteRenderer = marker.getInChildren<SpriteRenderer>();
}

void showMarker(bool shown) {
    kit::show(game().tracingMarkerInstance, shown);
}

void moveMarker(Vec3 position) {
    makeMarkerIfMissing();
    if (game().tracingMarkerInstance) game().tracingMarkerInstance->setPosition(position);
}

void fadeMarker(float alpha, float duration) {
    const Ref<SpriteRenderer> sprite = game().tracingObjectSpriteRenderer;
    // When the fade ends, the renderer is switched on or off to match the target, so a fade to 0
    // leaves it disabled.
    if (sprite) tween::fade(sprite, alpha, duration).onComplete(sprite, &Component::setEnabled, alpha > 0);
}

} // namespace

void LineTracer::start() {
    if (!mainCamera) mainCamera = Camera::main();
    if (auto* canvas = object().getInParents<Canvas>()) {
        canvas->setCamera(*mainCamera);
        canvas->order = order::touchSurface;
    }
    // The flag is false just for the first level to start. Later ones find it set, and sweep the
    // progress bar back to empty with a sound.
    if (std::exchange(AppConstants->isGameInit, true)) {
        moveProgressBar(0, 0.8f);
        playEffect(&GameSoundSFX::slowWooshSound, 0.3f);
    }
    makeMarkerIfMissing();
    AppConstants->isLastSpline = false;
    if (showDebugLine) debugLine_ = addLine(object(), {.width = 0.15f, .color = rgb(0xFFEB04), .order = order::marker});
}

bool LineTracer::takesInput() const {
    return isUndecided() && !AppConstants->IsDialogueOpened;
}

Vec3 LineTracer::toWorld(Vec2 screenPoint) const {
    const Camera& camera = mainCamera ? *mainCamera : Camera::main();
    return camera.screenToWorldAt(screenPoint, camera.nearClip);
}

Ref<PathDrawer> LineTracer::nearestEdge(Vec3 point) const {
    Ref<PathDrawer> nearest;
    double least = 0;
    for (const Ref<PathDrawer>& edge : pathDrawers) {
        if (edge->isPermanent) continue;
        // The point lies far in front of the figure, where single precision would blur the distances.
        const double away = distance(glm::dvec3(edge->spline->project(point).position), glm::dvec3(point));
        // On a tie the earlier edge in `pathDrawers` stays. The result is null when every edge is
        // permanent.
        if (nearest && away >= least) continue;
        nearest = edge;
        least = away;
    }
    return nearest;
}

Ref<SplineNode> LineTracer::farNode() const {
    if (!currentPathDrawer) return nullptr;
    return traceFromEnd ? currentPathDrawer->startNode : currentPathDrawer->endNode;
}

int LineTracer::unlockedCount() const {
    return static_cast<int>(std::ranges::count_if(pathDrawers, [](const auto& edge) { return !edge->isPermanent; }));
}

void LineTracer::onPointerDown(const PointerEvent& event) {
    if (!AppConstants->canTrace || !takesInput()) return;
    showMarker(true);
    fadeMarker(markerAlpha, 0.5f);
    for (const Ref<PathDrawer>& edge : pathDrawers) edge->SetColor(game().currentMode.lineTraceColor);
    resetEdges();
    isFailedAlready = false;
    AppConstants->isLastSpline = false;
    AppConstants->completionPercentage = wholeEdge;
    moveProgressBar(0, 1);
    isDrawing = true;

    const Vec3 finger = toWorld(event.position);
    const Ref<PathDrawer> edge = nearestEdge(finger);
    // Drawing starts from the end nearer to the finger along the edge: a touch at 0.7 enters from
    // the end node and draws back from 1 to 0.7. The edge is used without a null test, so at least
    // one must be unlocked here.
    enter(edge, edge->spline->project(finger).percent > 0.5);
    trace(finger);
    Delegates->OnHintHide();
    isDragging = true;
}

void LineTracer::lateUpdate() {
    if (!AppConstants->canTrace || !isDrawing || !isDragging || !takesInput()) return;
    // The position is polled each frame, so the line also follows when no pointer event arrives.
    const Vec3 finger = toWorld(input::position());
    const Ref<PathDrawer> nearest = nearestEdge(finger);
    if (nearest && nearest != currentPathDrawer) followOnto(nearest, finger);
    trace(finger);
}

void LineTracer::onPointerUp(const PointerEvent&) {
    if (!takesInput() || !isDragging) return;
    isDragging = false;
    isDrawing = false;
    if (debugLine_) debugLine_->setEnabled(false);
    // Once the last edge has been entered, lifting the finger anywhere on it wins, and
    // `completeCurrentEdge` fills in the rest. Lifting any earlier fails the attempt.
    if (AppConstants->isLastSpline && currentPathDrawer) {
        after(lastNodeDelay, &LineTracer::ShowObjectAtLastNode);
        completeCurrentEdge();
        run(win());
        // `isFailedAlready` is set if `trace` has already failed this drag at a dead end, so
        // lifting the finger afterwards doesn't count a second failure.
        AppConstants->isLastSpline = false;
    } else if (!std::exchange(isFailedAlready, true)) {
        run(fail());
    }
}

// `startingNode` is where drawing on the edge began, and `farNode` gives the opposite one. Both
// depend on `traceFromEnd`, so the three fields must change together.
void LineTracer::enter(Ref<PathDrawer> edge, bool fromEnd) {
    currentPathDrawer = edge;
    traceFromEnd = fromEnd;
    startingNode = fromEnd ? edge->endNode : edge->startNode;
}

void LineTracer::followOnto(Ref<PathDrawer> edge, Vec3 finger) {
    PathDrawer& current = *currentPathDrawer;
    // Tested before the branch below, so an edge that meets the current one at both nodes is taken
    // as a step back. The current edge is then cleared and not locked.
    if (edge->IsConnectedTo(startingNode)) {
        // The finger has gone back, and leaves the node by another way.
        const Ref<SplineNode> shared = edge->hasNode(current.startNode) ? current.startNode : current.endNode;
        current.ResetDrawing();
        enter(edge, shared == edge->endNode);
    } else if (std::ranges::find(current.myConnectedSplines, edge) != current.myConnectedSplines.end()) {
        const bool startIsNearer =
            distance(edge->startNode->position(), finger) < distance(edge->endNode->position(), finger);
        // Tells whether the end of the new edge nearer to the finger is the one it shares with the
        // current edge.
        const bool atSharedNode = current.hasNode(startIsNearer ? edge->startNode : edge->endNode);
        const bool pastMiddle = edge->spline->project(finger).percent > 0.5;
        // Must come before `enter`, since it fills and locks whatever `currentPathDrawer` points
        // to.
        completeCurrentEdge();
        // Finds the shared end even if the finger has already gone past the middle. At 0.1 with
        // the start shared, false == true enters from the start. At 0.9 with the start still the
        // shared one, true == false also enters from the start. At 0.9 with the end shared, true
        // == true enters from the end.
        enter(edge, pastMiddle == atSharedNode);
    }
}

void LineTracer::trace(Vec3 finger) {
    const SplineSample tip = currentPathDrawer->spline->project(finger);
    currentPathDrawer->DrawLine(tip.percent, traceFromEnd);
    moveMarker(tip.position);
    ShowRayCastingDebugLine(finger, tip.position);
    // Keeps each edge once, in the order of the visit, for `fail` and `win` to colour.
    if (std::ranges::find(visitedSplines, currentPathDrawer) == visitedSplines.end()) {
        visitedSplines.push_back(currentPathDrawer);
    }

    // The far node is looked up once and held for the whole search.
    const auto leadsOn = [node = farNode()](const Ref<PathDrawer>& edge) { return edge->IsConnectedTo(node); };
    if (unlockedCount() == 0) {
        stopProgressBar();
        moveProgressBar(1, 0.5f);
        after(lastNodeDelay, &LineTracer::ShowObjectAtLastNode);
        run(win());
    } else if (std::ranges::none_of(pathDrawers, leadsOn)) {
        run(fail());
        isFailedAlready = true;
    } else {
        double drawn = 0;
        for (const Ref<PathDrawer>& edge : pathDrawers) drawn += edge->GetDrawnPercent();
        // The bar shows the mean over all edges: values of 1, 0.5, 0 and 0 give 0.375.
        moveProgressBar(static_cast<float>(drawn) / static_cast<float>(pathDrawers.size()), 1, Ease::Linear);
    }
}

void LineTracer::completeCurrentEdge() {
    // A complete edge means position 1 when drawn from the start, but 0 when drawn from the end.
    currentPathDrawer->DrawLine(traceFromEnd ? 0 : 1, traceFromEnd);
    currentPathDrawer->isPermanent = true;
    // One unlocked edge left means that the edge entered next is the last. When the last edge
    // itself is completed the count is 0, so the effect isn't played again.
    if (unlockedCount() != 1) return;
    AppConstants->isLastSpline = true;
    AppConstants->completionPercentage = mostOfLastEdge;
    game().closeToWinParticles->play();
}

void LineTracer::resetEdges() {
    for (const Ref<PathDrawer>& edge : pathDrawers) edge->ResetDrawing();
}

void LineTracer::colorVisited(Color color) {
    for (const Ref<PathDrawer>& edge : visitedSplines) edge->SetColor(color);
}

Routine LineTracer::fail() {
    AppConstants->canTrace = false;
    isGameFailed = true;
    AppConstants->isLevelFailedOnce = true;
    showMarker(false);
    // Must come before `visitedSplines` is emptied below, or no edge would take the failure
    // colour.
    colorVisited(game().currentMode.failureLineColor);
    sendLevelEvent("WrongAttempt");
    // Subscribers are called while `isGameFailed` is set and tracing is off. Both are put back
    // before the wait, so code that needs to see the failure state must act on this event.
    Delegates->OnLevelFailedEvent();
    playEffect(&GameSoundSFX::failSound);
    playLightHaptic();

    isDrawing = false;
    currentPathDrawer = nullptr;
    startingNode = nullptr;
    traceFromEnd = false;
    visitedSplines.clear();
    isGameFailed = false;
    AppConstants->canTrace = true;
    stopProgressBar();
    moveProgressBar(0, 0.3f);

    // Leaves the failure colour on screen for a moment before the edges are cleared.
    co_await seconds(failureShownFor);
    resetEdges();
    if (AppConstants->EnableLifeSystem && VirevuvGameManager::isBossLevel()) {
        // Lowers the number before passing it on, so subscribers get the lives that remain: 3
        // becomes 2.
        Delegates->OnLifeDecreased(--AppConstants->numOfLives);
    }
    ++game().WrongAttemptCount;
    Delegates->OnWrongAttempt();
}

void LineTracer::PerformLevelCompleteActivity() {
    run(win());
}

Routine LineTracer::win() {
    fadeMarker(0, 1.5f);
    sendLevelEvent("Complete");
    AdjustTrackingManager->Level = *VirevuvGameManager::currentLevelIndex;
    // Reports the wrong attempts gathered by `fail` and sets the count to zero in one step, so the
    // next level starts fresh.
    AdjustTrackingManager->LevelFinishedSuccessEventResonwin(std::exchange(game().WrongAttemptCount, 0));
    isGameComplete = true;
    // Set before the first wait, so that no new touch can start a trace during the celebration.
    AppConstants->canTrace = false;
    playEffect(&GameSoundSFX::winSound);
    playLightHaptic();
    colorVisited(game().currentMode.successLineColor);

    UiManager::instance->isGameCompleted = true;
    for (const Ref<CanvasGroup>& group : game().canvasGroup) group->setAlpha(0);
    if (!AppConstants->EnablePunchWords) {
        game().WinPopUp->setActive(true);
        game().WinPopUPAnim->setEnabled(true);
    }

    co_await seconds(0.3f);
    game().GlowParticle->play();
    co_await seconds(0.15f);
    ShowConfetties();
    co_await seconds(0.5f);
    // Sent 0.95 seconds after the win, once the glow (at 0.3) and the confetti (at 0.45) have
    // begun.
    Delegates->OnLevelCompleteEvent();
    showMarker(false);
    game().CaneInterOrMredads();
}

void LineTracer::ShowObjectAtLastNode() {
    const Ref<SplineNode> node = farNode();
    // This runs after a short delay, and a failure in between clears the current edge, which
    // leaves no far node.
    if (!node) return;
    Delegates->OnLineDrawingSuccessfullyCompleted(node->position(), 0);
    moveMarker(node->position());
}

void LineTracer::ShowConfetties() {
    playEffect(&GameSoundSFX::confettiSound);
    game().levelTransitionEffect->play();
}

void LineTracer::ShowRayCastingDebugLine(Vec3 touch, Vec3 projection) {
    if (!debugLine_) return;
    debugLine_->setEnds(touch, projection);
    debugLine_->setEnabled(true);
}

} // namespace fb::vir_evuv
