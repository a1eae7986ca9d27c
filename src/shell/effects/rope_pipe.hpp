#pragma once

#include "engine/render/line_renderer.hpp"

namespace fb {

/// A rope or hose that hangs between two objects, drawn by its object's line.
class RopePipeScript : public Component {
public:
    /// Scrolls the line's texture, to show something flowing through.
    void MoveFluid();

    Ref<Object> StartPoint;
    Ref<Object> EndPoint;
    bool simulatePipe = true;
    /// The number of points, and their distance at rest.
    int segmentLength = 50;
    float ropeSegLen = 0.01f;
    float lineWidth = 0.2f;
    float gravity = 0.6f;

    float startValue = 0;
    float endValue = 1;
    float pipeMovingTime = 1;

private:
    struct RopeSegment {
        Vec2 posNow;
        Vec2 posOld;
    };

    void start() override;
    void update() override;
    void fixedUpdate() override;
    void pullTogether();

    Ref<LineRenderer> lineRenderer;
    std::vector<RopeSegment> ropeSegments;
};

} // namespace fb
