#pragma once

#include "engine/host/surface.hpp"
#include "engine/render/system.hpp"

#include <optional>

namespace fb {

/// Draws the running application with no display. It touches OpenGL only when the first picture is wanted.
class HeadlessHost {
public:
    /// Draws the screen as it stands, at a share of its design size, and returns when the drawing is finished.
    render::FrameStats draw(float scale);
    /// The same for the benchmarks' yardstick.
    void drawReference(float scale);
    render::Screenshot picture(float scale);

private:
    void open();

    std::optional<Surface> surface_;
};

} // namespace fb
