/*
 * Creates the batches that gather solids for a frame and queues each in the frame's draw list on
 * creation, so its place in the order is fixed before anything is added to it.
 */
#include "engine/render/detail/frame.hpp"
#include "engine/render/mesh3d/detail/solid_batch.hpp"
#include "engine/render/mesh3d/mesh_renderer.hpp"
#include "engine/render/painter.hpp"

namespace fb {
namespace {

using render::SolidBatch;

SolidBatch& beginBatch(render::Frame& frame, const View& view, SolidBatch::Depth depth) {
    const auto batch = std::make_shared<SolidBatch>(view, frame.pixels, Lighting::current(), depth);
    // The queued function shares ownership, which keeps the returned reference valid while the
    // list holds it.
    frame.list.addCustom([batch] { batch->draw(); });
    return *batch;
}

} // namespace

SolidBatch& Painter::solids() {
    if (!frame_.solids) frame_.solids = &beginBatch(frame_, view(), SolidBatch::Depth::Write);
    return *frame_.solids;
}

SolidBatch& Painter::beginSeeThroughSolid() {
    return beginBatch(frame_, view(), depthTest_ ? SolidBatch::Depth::Test : SolidBatch::Depth::Ignore);
}

} // namespace fb
