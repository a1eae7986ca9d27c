#pragma once

#include "engine/core/color.hpp"
#include "engine/render/detail/gl/device.hpp"

#include <glm/vec2.hpp>

#include <optional>

namespace fb::gl {

/// An off-screen picture to draw into.
class Surface {
public:
    explicit Surface(glm::ivec2 size);

    glm::ivec2 size() const { return pixels_; }
    GLuint texture() const { return colors_; }
    GLuint framebuffer() const { return target_; }

    /// Directs drawing here and clears the picture. A depth buffer is kept only while it is asked for.
    void begin(Color background, bool withDepth = false);

private:
    glm::ivec2 pixels_;
    TextureName colors_;
    Framebuffer target_;
    std::optional<Renderbuffer> depth_;
};

} // namespace fb::gl
