#pragma once

#include <GLES3/gl3.h>

#include <memory>
#include <string_view>
#include <utility>

namespace fb {
class Texture;
}

/// The OpenGL side of drawing, for use inside `engine/render` only.
///
/// A custom draw of the draw list starts with the frame bound, premultiplied blending on, and depth testing and face
/// culling off. It may change all of that but the framebuffer and the viewport.
namespace fb::gl {

/// Owns one OpenGL object.
template <auto generate, auto release>
class Handle {
public:
    Handle() { generate(1, &name_); }
    Handle(Handle&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    Handle& operator=(Handle&& other) noexcept {
        std::swap(name_, other.name_);
        return *this;
    }
    ~Handle() { release(1, &name_); }

    operator GLuint() const { return name_; }

private:
    GLuint name_ = 0;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;
using TextureName = Handle<glGenTextures, glDeleteTextures>;
using Framebuffer = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;

/// A linked pair of shaders. The sources leave out the version and precision lines.
class Program {
public:
    /// Throws with the compiler's message.
    Program(std::string_view vertexSource, std::string_view fragmentSource);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    void use() const { glUseProgram(name_); }
    GLint uniform(const char* uniformName) const { return glGetUniformLocation(name_, uniformName); }

private:
    GLuint name_;
};

/// Binds the texture to the active unit, uploading it first if it is new or has changed.
void bindTexture(const std::shared_ptr<const Texture>& texture);

/// Adds one draw call to the frame's statistics.
void countDraw(int triangles);

/// Holds a resource until `releaseResources`.
void keepResource(std::shared_ptr<void> resource);
void releaseResources();

/// The one `T` of the current context, made on first use. Keep every OpenGL object in such a resource: it outlives
/// a relaunch, and is freed while the context is still there.
template <class T>
T& resource() {
    static std::weak_ptr<T> current;
    if (const auto existing = current.lock()) return *existing;
    const auto made = std::make_shared<T>();
    current = made;
    keepResource(made);
    return *made;
}

} // namespace fb::gl
