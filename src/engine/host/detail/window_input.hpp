#pragma once

#include "engine/core/math.hpp"

#include <cstdint>
#include <map>

union SDL_Event;
struct SDL_Window;

namespace fb {

/// Makes a phone's input out of a window's: the mouse is one finger, Escape the back key, and the arrows tilt.
class WindowInput {
public:
    explicit WindowInput(SDL_Window* window);

    void handle(const SDL_Event& event);
    /// Raises or lowers the keyboard, as the game wants it.
    void refreshKeyboard();
    /// Shows or hides the mouse pointer, as the game wants it.
    void refreshCursor();

private:
    Vec2 windowSize() const;
    void land(std::int64_t source, Vec2 windowPoint);
    void move(std::int64_t source, Vec2 windowPoint);
    void lift(std::int64_t source);
    void pressKey(const SDL_Event& event);
    void turnWheel(float notches);

    SDL_Window* window_;
    /// The system's number for each finger that is down, with the game's, which counts from 0.
    std::map<std::int64_t, int> fingers_;
};

} // namespace fb
