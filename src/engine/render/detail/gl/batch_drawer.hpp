#pragma once

#include "engine/render/detail/draw_list.hpp"
#include "engine/render/detail/gl/device.hpp"

#include <map>

namespace fb::gl {

/// Turns draw lists into draw calls on whichever framebuffer is bound.
class BatchDrawer {
public:
    BatchDrawer();

    /// `sheets` are the textures of the frame's masks.
    void draw(const render::DrawList& list, std::span<const GLuint> sheets);

private:
    void apply(const render::DrawState& state, std::span<const GLuint> sheets);
    const Program& programFor(const render::DrawState& state);

    VertexArray layout_;
    Buffer vertices_;
    Buffer indices_;
    /// One small shader for each case, because a software driver pays for both sides of every branch.
    std::map<std::pair<render::Shading, int>, Program> programs_;
};

} // namespace fb::gl
