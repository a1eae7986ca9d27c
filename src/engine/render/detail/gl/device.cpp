/*
 * Builds shader programs and keeps the list of shared OpenGL resources. A program is compiled and
 * linked in its constructor, which throws with the collected logs on failure. Resources made
 * through `resource` stay on the list until releaseResources, which has to run while the context
 * still exists.
 */
#include "engine/render/detail/gl/device.hpp"

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

namespace fb::gl {
namespace {

constexpr std::string_view preamble = "#version 300 es\nprecision highp float;\n";

using InfoLog = std::array<char, 2048>;

/// Never destroyed: by the time the process ends there may be no context to free anything in.
std::vector<std::shared_ptr<void>>& resources() {
    static auto& all = *new std::vector<std::shared_ptr<void>>;
    return all;
}

/// Returns what the compiler had to say.
std::string attachShader(GLuint program, GLenum kind, std::string_view source) {
    // The copy puts the version line first, as GLSL demands, and ends in a null character, which
    // glShaderSource relies on when given no lengths.
    const std::string text = std::string(preamble).append(source);
    const char* characters = text.c_str();
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    InfoLog log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    glDeleteShader(shader);
    return log.data();
}

} // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource) : name_(glCreateProgram()) {
    std::string messages = attachShader(name_, GL_VERTEX_SHADER, vertexSource);
    messages += attachShader(name_, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(name_);
    GLint linked = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    // A shader that failed to compile also makes linking fail, so this one check covers both.
    if (linked) return;

    InfoLog log{};
    glGetProgramInfoLog(name_, log.size(), nullptr, log.data());
    // The destructor does not run for an object whose constructor throws.
    glDeleteProgram(name_);
    throw std::runtime_error("A shader did not compile: " + messages + log.data());
}

Program::~Program() {
    glDeleteProgram(name_);
}

void keepResource(std::shared_ptr<void> resource) {
    resources().push_back(std::move(resource));
}

// Lets go of the newest first, so a resource leaves the list before those it may have been built
// on.
void releaseResources() {
    while (!resources().empty()) resources().pop_back();
}

} // namespace fb::gl
