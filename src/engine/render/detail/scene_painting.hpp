#pragma once

namespace fb::render {

class Frame;

/// Paints what every camera sees, and then the overlays.
void paintScene(Frame& frame);

} // namespace fb::render
