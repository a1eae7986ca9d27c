#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// What the host and the frame call. Everything but `advance` needs a current OpenGL ES 3.0 context; the frame is
/// drawn off screen, so the context's own framebuffer needs no depth, stencil or multisampling.
namespace fb::render {

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
    /// The textures that the graphics processor holds.
    int textures = 0;
};

/// A part of the window, in pixels from its bottom left corner.
struct Viewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// An opaque picture: red, green and blue bytes, top row first.
struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;

    /// Throws when the file cannot be written.
    void savePng(const std::string& path) const;
};

/// The part of drawing that games can observe, such as visibility. Runs every frame, drawn or not.
void advance();

/// Draws the whole design screen into a frame of this many pixels.
FrameStats drawFrame(int width, int height);

/// Draws three full-screen blended textured quads: the yardstick that benchmarks compare scenes with.
FrameStats drawReferenceFrame(int width, int height);

/// Copies the last frame into the window, with black bars around it.
void present(const Viewport& viewport);

/// Returns once the last frame has really been drawn.
void finish();

/// Reads the last frame back.
Screenshot screenshot();

/// Frees everything on the graphics processor. Call it before the context goes; it does nothing if nothing was drawn.
void releaseGraphics();

} // namespace fb::render
