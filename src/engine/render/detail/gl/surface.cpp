/*
 * Makes an off-screen colour texture with a framebuffer around it, and gives it a depth buffer on
 * demand. Construction leaves the framebuffer bound; `begin` binds it again, settles the depth
 * buffer, sets the viewport and clears the colour.
 */
#include "engine/render/detail/gl/surface.hpp"

#include "engine/render/detail/gl/texture_cache.hpp"

#include <fmt/format.h>

#include <stdexcept>

namespace fb::gl {

Surface::Surface(glm::ivec2 size) : pixels_(size) {
    glBindTexture(GL_TEXTURE_2D, colors_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    setSampling(GL_NEAREST, GL_NEAREST, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, target_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colors_, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(fmt::format("Cannot draw into a frame of {} x {} pixels", size.x, size.y));
    }
}

void Surface::begin(Color background, bool withDepth) {
    glBindFramebuffer(GL_FRAMEBUFFER, target_);
    if (!withDepth) {
        // Deleting a renderbuffer detaches it only from the framebuffer that is bound, so the bind
        // above must come first.
        depth_.reset();
    } else if (!depth_) {
        glBindRenderbuffer(GL_RENDERBUFFER, depth_.emplace());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, pixels_.x, pixels_.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, *depth_);
    }
    glViewport(0, 0, pixels_.x, pixels_.y);
    glClearColor(background.r, background.g, background.b, background.a);
    // Depth is not cleared here; whoever turns on depth testing has to clear it first.
    glClear(GL_COLOR_BUFFER_BIT);
}

} // namespace fb::gl
