#pragma once

#include "engine/render/line_renderer.hpp"
#include "engine/spline/spline.hpp"

namespace fb {

/// Draws a spline, or the part of it between two percents, as a tube seen from the front: a stroke with round caps.
class SplineRenderer : public StrokeRenderer {
public:
    /// Left empty, it is the one on the renderer's own object.
    Ref<Spline> spline;
    /// Nothing is drawn while the two are equal.
    float clipFrom = 0;
    float clipTo = 1;

    void setClip(float from, float to);
    void draw(Painter& painter) override;
};

struct SplineRendererOptions {
    Ref<Spline> spline;
    /// In world units, whatever the object's scale.
    float width = 0.1f;
    Color color;
    int order = 0;
};

/// Adds the renderer to the object itself.
SplineRenderer& addSplineRenderer(Object& object, const SplineRendererOptions& options = {});

} // namespace fb
