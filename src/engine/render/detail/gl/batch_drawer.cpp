/*
 * Plays a draw list back as OpenGL calls. The vertices of the whole list are uploaded once, then
 * the batches run in order: common state is set, and a batch either runs its own callback or gets
 * its program, textures and indices and is drawn as triangles. Programs are put together from text
 * when first needed and kept by shading and mask case. Texture unit 0 serves the picture or the
 * letters and unit 1 the mask sheet.
 */
#include "engine/render/detail/gl/batch_drawer.hpp"

#include "engine/render/detail/font.hpp"
#include "engine/render/detail/gl/letter_atlas.hpp"

#include <fmt/format.h>

namespace fb::gl {
namespace {

using render::Shading;
using render::Vertex;

constexpr std::string_view vertexSource = R"(
layout(location = 0) in vec4 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec4 inShape;
layout(location = 4) in float inSoftness;
out vec2 uv;
out vec4 color;
out vec4 shape;
flat out float softness;

void main() {
    gl_Position = inPosition;
    uv = inUv;
    color = inColor;
    shape = inShape;
    softness = inSoftness;
})";

// Coverage is a signed depth turned into 0 to 1 across 1.4 pixels or `softness`, whichever is
// wider. A shape is the ring between the radii shape.w and shape.z: with 4 and 10, a point at
// reach 9 has depth min(1, 5) = 1 and lies inside.
constexpr std::string_view fragmentLibrary = R"(
in vec2 uv;
in vec4 color;
in vec4 shape;
flat in float softness;
uniform sampler2D page;
uniform sampler2D sheet;
out vec4 result;

// Reading one level is half the cost of blending two; the bias prefers the sharper one.
vec4 picture() {
    return texture(page, uv, softness - 0.3);
}

float edge(float depth, float pixel) {
    return smoothstep(-0.5, 0.5, depth / max(1.4 * pixel, max(softness, 1e-6)));
}

float shapeCoverage() {
    float reach = max(length(shape.xy), 1e-6);
    vec2 slope = vec2(dot(shape.xy, dFdx(shape.xy)), dot(shape.xy, dFdy(shape.xy)));
    return edge(min(shape.z - reach, reach - shape.w), length(slope) / reach);
}

float letterCoverage() {
    vec4 slope = vec4(dFdx(uv), dFdy(uv));
    return edge(texture(page, uv).r - shape.z, length(slope) * 0.7071 * fieldPerUv);
}

float mask() {
    return texelFetch(sheet, ivec2(gl_FragCoord.xy), 0).a;
}
)";

// Indexed by the `masking` number of programFor, so the order must match there.
constexpr std::array maskFactors{"1.0", "mask()", "(1.0 - mask())"};

const char* shadingFactor(Shading shading) {
    switch (shading) {
    case Shading::Shape: return "shapeCoverage()";
    case Shading::Picture: return "picture()";
    case Shading::PictureInShape: return "picture() * shapeCoverage()";
    case Shading::Silhouette: return "picture().a";
    case Shading::Letter: return "letterCoverage()";
    }
    return "";
}

// Byte attributes are normalised, so a colour byte of 255 arrives as 1.0. The pointer refers to
// whichever array buffer is bound at the time of the call.
void describeAttribute(GLuint location, GLint count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(location);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes the offset into the bound buffer as a pointer.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

void setEnabled(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

// Set again for each batch, because a custom draw before it may have changed any of this.
void setFixedState(const render::DrawState& state) {
    setEnabled(GL_BLEND, state.blend);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    setEnabled(GL_DEPTH_TEST, state.depthTest);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    glActiveTexture(GL_TEXTURE0);
}

template <class T>
void fillBuffer(GLenum target, GLuint buffer, std::span<const T> items) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), GL_STREAM_DRAW);
}

} // namespace

BatchDrawer::BatchDrawer() {
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    describeAttribute(0, 4, GL_FLOAT, offsetof(Vertex, position));
    describeAttribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    describeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    describeAttribute(3, 4, GL_FLOAT, offsetof(Vertex, shape));
    describeAttribute(4, 1, GL_FLOAT, offsetof(Vertex, softness));
    glBindVertexArray(0);
}

void BatchDrawer::draw(const render::DrawList& list, std::span<const GLuint> sheets) {
    fillBuffer(GL_ARRAY_BUFFER, vertices_, list.vertices());
    for (const render::Batch& batch : list.batches()) {
        setFixedState(batch.state);
        // The depth mask also governs glClear, so a custom batch that clears the depth buffer
        // needs it on. Ordinary batches may test depth but do not write it.
        glDepthMask(batch.custom ? GL_TRUE : GL_FALSE);
        if (batch.custom) {
            // Keeps the callback's attribute and index buffer calls from altering `layout_`.
            glBindVertexArray(0);
            batch.custom();
            continue;
        }
        apply(batch.state, sheets);
        glBindVertexArray(layout_);
        // The index buffer binding belongs to the bound vertex array, so `layout_` has to be bound
        // first.
        fillBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_, std::span(batch.indices));
        const auto count = static_cast<GLsizei>(batch.indices.size());
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
        countDraw(count / 3);
    }
}

void BatchDrawer::apply(const render::DrawState& state, std::span<const GLuint> sheets) {
    programFor(state).use();
    if (state.texture) bindTexture(state.texture);
    if (state.shading == Shading::Letter) resource<LetterAtlas>().bind();
    // bindTexture works on the active unit, so unit 0 is made active again once the mask is in
    // place.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, state.maskSheet ? sheets[*state.maskSheet] : 0);
    glActiveTexture(GL_TEXTURE0);
}

const Program& BatchDrawer::programFor(const render::DrawState& state) {
    // 0 is unmasked, 1 keeps what is inside the mask and 2 what is outside; `outsideMask` counts
    // only when there is a sheet.
    const int masking = !state.maskSheet ? 0 : state.outsideMask ? 2 : 1;
    const std::pair key(state.shading, masking);
    if (const auto found = programs_.find(key); found != programs_.end()) return found->second;

    // One unit of uv spans `side` pixels, and the field runs from 0 to 1 over twice its reach; a
    // reach of 8 would give 2048 / 16 = 128. The `:f` keeps the decimal point, which GLSL ES needs
    // because it does not turn an integer into a float by itself.
    const std::string fragmentSource =
        fmt::format("const float fieldPerUv = {:f};\n{}\nvoid main() {{ result = color * ({} * {}); }}",
                    LetterAtlas::side / (2.0 * font::fieldReachPixels), fragmentLibrary, shadingFactor(state.shading),
                    maskFactors[masking]);
    const Program& program = programs_.try_emplace(key, vertexSource, fragmentSource).first->second;
    program.use();
    // A sampler's unit is stored in the program, so setting it once is enough, but the program
    // must be in use. `page` stays at the default, unit 0.
    glUniform1i(program.uniform("sheet"), 1);
    return program;
}

} // namespace fb::gl
