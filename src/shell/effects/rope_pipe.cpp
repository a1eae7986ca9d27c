/*
 * Simulates a rope as a chain of points. Each fixed step moves the points by their last
 * displacement plus gravity, then `pullTogether` restores their spacing and pins the ends;
 * `update` copies the result into the line.
 */
#include "shell/effects/rope_pipe.hpp"

#include "engine/core/clock.hpp"
#include "engine/tween/tween.hpp"

namespace fb {

void RopePipeScript::start() {
    lineRenderer = object().require<LineRenderer>();
    Vec2 point = StartPoint->position();
    // At least two points are made, so that the two ends are different points. They start at rest,
    // since both positions are equal.
    for (int i = 0; i < std::max(segmentLength, 2); ++i, point.y -= ropeSegLen) ropeSegments.push_back({point, point});
}

void RopePipeScript::update() {
    if (!simulatePipe) return;
    lineRenderer->width = lineWidth;
    lineRenderer->points.clear();
    for (const RopeSegment& segment : ropeSegments) lineRenderer->points.emplace_back(segment.posNow, 1);
}

void RopePipeScript::fixedUpdate() {
    if (!simulatePipe) return;
    const Vec2 fall{0, -gravity * clock::fixedDelta};
    // The last point is left out, as `pullTogether` places it on `EndPoint`.
    for (std::size_t i = 0; i + 1 < ropeSegments.size(); ++i) {
        auto& [now, old] = ropeSegments[i];
        // The exchange stores the present place as the old one and returns the previous one, so
        // the velocity is the distance covered in the last step.
        const Vec2 velocity = now - std::exchange(old, now);
        now += velocity + fall;
    }
    // Correcting one pair disturbs its neighbour, so repeated passes bring the whole rope closer
    // to its spacing.
    for (int pass = 0; pass < segmentLength; ++pass) pullTogether();
}

void RopePipeScript::pullTogether() {
    ropeSegments.front().posNow = StartPoint->position();
    ropeSegments.back().posNow = EndPoint->position();
    for (std::size_t i = 0; i + 1 < ropeSegments.size(); ++i) {
        Vec2& a = ropeSegments[i].posNow;
        Vec2& b = ropeSegments[i + 1].posNow;
        // Points 0.03 apart with a rest length of 0.01 are 0.02 too far, so each moves 0.01
        // towards the other.
        const Vec2 change = normalized(a - b) * (distance(a, b) - ropeSegLen);
        // The first point is pinned, so its neighbour takes the whole correction.
        const float shareOfFirst = i == 0 ? 0 : 0.5f;
        a -= change * shareOfFirst;
        b += change * (1 - shareOfFirst);
    }
}

void RopePipeScript::MoveFluid() {
    auto& line = object().require<LineRenderer>();
    tween::value(line, startValue, endValue, pipeMovingTime,
                 [&line](float offset) { line.style.textureOffset = offset; });
}

} // namespace fb
