/*
 * Draws a batch of lit triangles with OpenGL, together with its shadows and soft fringes. The
 * vertices arrive already in clip space and are uploaded once for each draw; the index lists are
 * then uploaded and drawn one after another from a single buffer. Faces come first, so that they
 * can fill the depth buffer, and the blended shadows and fringes follow without writing depth. One
 * Pipeline holds the programs and buffers, and bind() must come before the uploads, as they go to
 * whatever is bound.
 */
#include "engine/render/detail/gl/device.hpp"
#include "engine/render/mesh3d/detail/solid_batch.hpp"

#include <fmt/format.h>

namespace fb::render {
namespace {

using Vertex = SolidBatch::Vertex;

// The lower limit under the root turns a zero normal into zero where it would otherwise divide by
// zero. The finish is flat, so a whole triangle takes it from one of its vertices.
constexpr std::string_view vertexSource = R"(
layout(location = 0) in vec4 inClip;
layout(location = 1) in vec3 inNormal;
layout(location = 2) in vec3 inToEye;
layout(location = 3) in vec4 inColor;
layout(location = 4) in vec2 inUv;
layout(location = 5) in vec3 inFinish;
out vec3 normal;
out vec3 toEye;
out vec4 color;
out vec2 uv;
flat out vec3 finish;

void main() {
    gl_Position = inClip;
    normal = inNormal * inversesqrt(max(dot(inNormal, inNormal), 1e-30));
    toEye = inToEye;
    color = inColor;
    uv = inUv;
    finish = inFinish;
})";

// In lit(), finish.x is the gloss, finish.y goes from diffuse light to a mirrored room, and
// finish.z goes from lit to the bare surface colour. The peak is 1 at x = 1 for any n, and a
// larger n narrows it: at x = 0.5 it gives about 0.11 for n = 2 but 0.0009 for n = 32. Shine fills
// a share of the gap between body and alpha, so body 0.6 with alpha 1 and shine 0.5 becomes 0.8; a
// body above its alpha gets none.
constexpr std::string_view fragmentLibrary = R"(
in vec3 normal;
in vec3 toEye;
in vec4 color;
in vec2 uv;
flat in vec3 finish;
uniform sampler2D page;
uniform vec3 towardsKey, key, sky, ground, rim;
out vec4 result;

// A cheap likeness of pow(x, n).
float peak(float x, float n) {
    float share = x / (n - n * x + x);
    return share * share;
}

// Takes and gives a premultiplied colour.
vec4 lit(vec4 surface) {
    float gloss = finish.x;
    vec3 n = normal * inversesqrt(max(dot(normal, normal), 1e-12));
    vec3 v = normalize(toEye);
    float facing = dot(n, v);
    vec3 mirrored = 2.0 * facing * n - v;
    float grazing = 1.0 - clamp(facing, 0.0, 1.0);

    // The key light wraps a little way round, as a large lamp's does.
    vec3 diffuse = mix(ground, sky, 0.5 + 0.5 * n.y) + key * max(dot(n, towardsKey) + 0.25, 0.0) * 0.8;
    float lamp = clamp(dot(mirrored, towardsKey), 0.0, 1.0);
    float horizon = smoothstep(-0.9 + 0.8 * gloss, 0.9 - 0.7 * gloss, mirrored.y);
    vec3 room = mix(ground * (0.75 - 0.5 * mirrored.y), sky * (1.35 - 0.25 * mirrored.y), horizon) + key * lamp * lamp * 0.5;
    vec3 body = surface.rgb * mix(mix(diffuse, room, finish.y), vec3(1.0), finish.z);

    float glint = min(peak(lamp, 2.0 + 30.0 * gloss * gloss) * gloss * (0.3 + 1.3 * gloss), 0.85);
    vec3 shine = vec3(glint) + rim * grazing * grazing * (0.4 + gloss * horizon * 1.6);
    // Shine lightens towards white without clipping.
    return vec4(body + max(surface.a - body, 0.0) * shine, surface.a);
}

vec4 plain() {
    return vec4(color.rgb * color.a, color.a);
}
)";

// The library goes in as an argument, so its own braces need no doubling; only those in the format
// string do.
std::string fragmentSource(std::string_view result) {
    return fmt::format("{}\nvoid main() {{ result = {}; }}", fragmentLibrary, result);
}

struct Pipeline {
    gl::Program plain{vertexSource, fragmentSource("lit(plain())")};
    gl::Program textured{vertexSource, fragmentSource("lit(plain() * texture(page, uv))")};
    gl::Program shadow{vertexSource, fragmentSource("plain()")};
    gl::VertexArray layout;
    gl::Buffer vertices;
    gl::Buffer indices;

    Pipeline() {
        // The position in this list is the attribute's location in the vertex shader, so both must
        // keep the same order.
        constexpr std::pair<GLint, std::size_t> attributes[]{
            {4, offsetof(Vertex, clip)},  {3, offsetof(Vertex, normal)}, {3, offsetof(Vertex, toEye)},
            {4, offsetof(Vertex, color)}, {2, offsetof(Vertex, uv)},     {3, offsetof(Vertex, finish)}};
        // The vertex array records the buffer that is bound when each attribute pointer is set, so
        // binding comes first.
        bind();
        GLuint location = 0;
        for (const auto& [count, offset] : attributes) {
            glEnableVertexAttribArray(location);
            // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes the offset into the bound buffer as a pointer.
            const void* start = reinterpret_cast<void*>(offset);
            glVertexAttribPointer(location++, count, GL_FLOAT, GL_FALSE, sizeof(Vertex), start);
        }
    }

    void bind() const {
        // The element buffer binding belongs to the vertex array, which therefore has to be bound
        // before it.
        glBindVertexArray(layout);
        glBindBuffer(GL_ARRAY_BUFFER, vertices);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    }

    void useLit(const std::shared_ptr<const Texture>& texture, const Light& light) const {
        const gl::Program& program = texture ? textured : plain;
        // Uniforms are set on the program in use and each program keeps its own, so the light is
        // sent again for each group.
        program.use();
        if (texture) gl::bindTexture(texture);
        const Vec3 towardsKey = normalized(light.towardsKey);
        glUniform3f(program.uniform("towardsKey"), towardsKey.x, towardsKey.y, towardsKey.z);
        for (const auto& [name, color] :
             {std::pair{"key", light.key}, {"sky", light.sky}, {"ground", light.ground}, {"rim", light.rim}}) {
            glUniform3f(program.uniform(name), color.r, color.g, color.b);
        }
    }
};

template <class T>
void upload(GLenum target, const std::vector<T>& items) {
    // This replaces the buffer's whole store, so draws already issued keep the data they were
    // given.
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STREAM_DRAW);
}

void drawTriangles(const std::vector<std::uint32_t>& indices) {
    if (indices.empty()) return;
    upload(GL_ELEMENT_ARRAY_BUFFER, indices);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    gl::countDraw(static_cast<int>(indices.size() / 3));
}

} // namespace

void SolidBatch::draw() const {
    if (vertices_.empty()) return;
    const Pipeline& pipeline = gl::resource<Pipeline>();
    pipeline.bind();
    upload(GL_ARRAY_BUFFER, vertices_);
    if (depth_ != Depth::Ignore) glEnable(GL_DEPTH_TEST);

    glDepthMask(depth_ == Depth::Write);
    // Faces that write depth replace what is behind them. In the other modes the blending state
    // stays as it was.
    if (depth_ == Depth::Write) glDisable(GL_BLEND);
    for (const Group& group : groups_) {
        pipeline.useLit(group.texture, light_);
        drawTriangles(group.faces);
    }

    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    pipeline.shadow.use();
    drawTriangles(shadows_);
    for (const Group& group : groups_) {
        pipeline.useLit(group.texture, light_);
        drawTriangles(group.fringes);
    }
}

} // namespace fb::render
