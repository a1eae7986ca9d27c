/*
 * Draws the figure in two layers: the faint outline that `ShapeDrawer` puts under everything, and
 * the stroke that each `PathDrawer` shows by clipping its own tube. `LineTracer` owns the list of
 * edges that both go through, so it must be filled before they start. During play `DrawLine` moves
 * the visible tip until the edge locks, `CompleteLine` does the same as an animation, and
 * `ResetDrawing` empties the edge again.
 */
#include "games/line_puzzles/vir_evuv/path_drawer.hpp"

#include "engine/tween/tween.hpp"
#include "games/line_puzzles/vir_evuv/game_manager.hpp"
#include "games/line_puzzles/vir_evuv/levels.hpp"
#include "games/line_puzzles/vir_evuv/line_tracer.hpp"
#include "tuning/app_constants.hpp"

namespace fb::vir_evuv {

void NeonTube::draw(Painter& painter) {
    const Color halo = colors::white.withAlpha(haloAlpha);
    // The coats go from widest to narrowest, each over the last, so the core ends up on top. The
    // three halo coats overlap near the tube, which makes the glow fade outwards.
    const std::pair<float, Color> coats[] = {
        {2.6f, halo}, {2, halo}, {1.45f, halo}, {1, rgb(0xE4D8E4)}, {0.6f, colors::white}};
    for (const auto& [share, tint] : coats) {
        widthAlong = {share};
        colorAlong = {tint};
        SplineRenderer::draw(painter);
    }
}

void PathDrawer::awake() {
    spline = object().require<Spline>();
    tubeGenerator = object().require<SplineRenderer>();
    ResetDrawing();
}

void PathDrawer::start() {
    tubeGenerator->width = AppConstants->LineWidth;
    if (!LineTracer::Instance) return;
    // The nodes of all edges must be set by now, since the neighbours are collected only once.
    for (const Ref<PathDrawer>& edge : LineTracer::Instance->pathDrawers) {
        if (AreMyNodesFoundInTheSpline(*edge, startNode, endNode)) myConnectedSplines.push_back(edge);
    }
}

void PathDrawer::ResetDrawing() {
    tubeGenerator->setClip(0, 0);
    drawnPercent = 0;
    isPermanent = false;
    traceFromEnd = false;
}

void PathDrawer::DrawLine(double percent, bool fromEnd) {
    if (isPermanent) return;
    traceFromEnd = fromEnd;
    // The percent is measured from the start node in both directions, so a stroke from the end
    // counts down. With a `completionPercentage` of 90, a forward stroke at 0.92 locks and snaps
    // to 1. A backward one locks at 0.08, snaps to 0 and shows the whole tube.
    const float threshold = GetPercentageValue(fromEnd);
    isPermanent = fromEnd ? percent <= threshold : percent >= threshold;
    const double farEnd = fromEnd ? 0 : 1;
    drawnPercent = isPermanent ? farEnd : percent;
    const auto tip = static_cast<float>(drawnPercent);
    tubeGenerator->setClip(fromEnd ? tip : 0, fromEnd ? 1 : tip);
}

void PathDrawer::CompleteLine() {
    SetColor(VirevuvGameManager::Instance->currentMode.lineTraceColor);
    tubeGenerator->setClip(0, 0);
    tween::value(*this, 0.f, 1, AppConstants->autoPathDrawTime, callback(*this, &PathDrawer::showAutomaticDrawing))
        .ease(Ease::Linear)
        .owner(*this)
        .onComplete([this] { isPermanent = true; });
}

void PathDrawer::showAutomaticDrawing(float share) {
    tubeGenerator->clipTo = share;
    VirevuvGameManager::Instance->tracingMarkerInstance->setPosition(spline->positionAt(share));
}

void PathDrawer::SetColor(Color color) {
    if (tubeGenerator) tubeGenerator->color = color;
}

float PathDrawer::GetPercentageValue(bool isFromOtherEnd) {
    const float threshold = AppConstants->completionPercentage / 100;
    return isFromOtherEnd ? 1 - threshold : threshold;
}

double PathDrawer::GetDrawnPercent() const {
    const float tip = clamp01(static_cast<float>(drawnPercent));
    // A stroke from the end whose tip is at 0.3 has covered 0.7 of the edge.
    return traceFromEnd ? 1 - tip : tip;
}

bool PathDrawer::AreMyNodesFoundInTheSpline(const PathDrawer& other, Ref<SplineNode> start, Ref<SplineNode> end) {
    return other.hasNode(start) || other.hasNode(end);
}

Ref<SplineNode> PathDrawer::GetOtherNode(const Ref<SplineNode>& node) const {
    // A node that is not on this edge gives null, so callers that are not sure must check the
    // result.
    if (hasNode(node)) return node == startNode ? endNode : startNode;
    log::warning("The provided node is not part of this spline.");
    return nullptr;
}

void ShapeDrawer::onEnable() {
    Delegates->OnLineDrawingSuccessfullyCompleted.subscribe(*this, &ShapeDrawer::OnLeveLComplete);
}

void ShapeDrawer::onDisable() {
    Delegates->unsubscribe(*this);
}

void ShapeDrawer::start() {
    constexpr float outlineExtra = 0.13f;
    if (!LineTracer::Instance) return;
    for (int index = 0; const Ref<PathDrawer>& edge : LineTracer::Instance->pathDrawers) {
        auto& tube = object().addChild(fmt::format("SplineRenderer_{}", index++)).add<NeonTube>();
        tube.spline = edge->spline;
        tube.color = VirevuvGameManager::Instance->currentMode.baseLineColor;
        tube.order = order::outline;
        tube.haloAlpha = 0.05f;
        tube.width = 0;
        // The width is copied from the edge's tube just once, so `PathDrawer::start` must already
        // have set it. `ShowOutline` adds a rim of 0.065 on either side of the stroke.
        const float width = edge->tubeGenerator->width + (AppConstants->ShowOutline ? outlineExtra : 0);
        tween::to(tube, &NeonTube::width, width, 1).ease(Ease::OutElastic);
    }
}

} // namespace fb::vir_evuv
