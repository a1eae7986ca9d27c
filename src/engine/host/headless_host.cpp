/*
 * Draws frames into an offscreen surface that the first drawing creates and later ones reuse, and
 * waits in render::finish before it returns.
 */
#include "engine/host/headless_host.hpp"

#include "engine/core/screen.hpp"

namespace fb {

render::FrameStats HeadlessHost::draw(float scale) {
    open();
    const Int2 size = glm::round(screen::size() * scale);
    const render::FrameStats stats = render::drawFrame(size.x, size.y);
    render::finish();
    return stats;
}

void HeadlessHost::drawReference(float scale) {
    open();
    const Int2 size = glm::round(screen::size() * scale);
    render::drawReferenceFrame(size.x, size.y);
    render::finish();
}

render::Screenshot HeadlessHost::picture(float scale) {
    // Draws first, because the screenshot is taken of the frame just drawn.
    draw(scale);
    return render::screenshot();
}

void HeadlessHost::open() {
    if (!surface_) surface_.emplace(Surface::Kind::Offscreen, "");
}

} // namespace fb
