#pragma once

#include <memory>

struct SDL_Window;

namespace fb {

/// A window with a current OpenGL ES 3.0 context, which the renderer draws with for as long as it lives.
class Surface {
public:
    enum class Kind { Desktop, Offscreen };

    /// Throws, with one line for the player, where there is no display or no OpenGL ES 3.
    Surface(Kind kind, const char* title);
    ~Surface();

    SDL_Window* window() const { return window_.get(); }
    /// Gives the window the shape of the design screen, as large as suits its display.
    void fitToDisplay();

private:
    struct Video {
        explicit Video(Kind kind);
        ~Video();
    };

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
};

} // namespace fb
