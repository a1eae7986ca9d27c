/*
 * Asks the spline for its clipped polyline at each draw and hands it to the base class as a
 * stroke, so a moved spline needs no notice to the renderer.
 */
#include "engine/spline/spline_renderer.hpp"

namespace fb {

void SplineRenderer::setClip(float from, float to) {
    clipFrom = from;
    clipTo = to;
}

void SplineRenderer::draw(Painter& painter) {
    const Spline* source = spline ? spline.get() : object().get<Spline>();
    // `positions` swaps percents that are out of order, so without this check a reversed clip
    // would be drawn like a forward one.
    if (!source || clipTo <= clipFrom || width <= 0) return;
    std::vector<StrokePoint> line;
    for (const Vec3& position : source->positions(clipFrom, clipTo)) line.push_back({position});
    drawStroke(painter, std::move(line));
}

SplineRenderer& addSplineRenderer(Object& object, const SplineRendererOptions& options) {
    auto& renderer = object.add<SplineRenderer>();
    renderer.spline = options.spline;
    renderer.width = options.width;
    renderer.color = options.color;
    renderer.order = options.order;
    return renderer;
}

} // namespace fb
