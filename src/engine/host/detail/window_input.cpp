/*
 * Turns SDL events into calls on the input feed. Mouse and touch share land, move and lift, which
 * look up a source in fingers_ and pass on its small finger number, with window points converted
 * to screen points on the way. The arrow keys and an accelerometer both set the tilt, so the
 * latest event decides it. The two refresh methods compare what the feed wants with SDL's state
 * and act on a difference.
 */
#include "engine/host/detail/window_input.hpp"

#include "engine/core/screen.hpp"
#include "engine/host/letterbox.hpp"
#include "engine/input/feed.hpp"

#include <SDL.h>

namespace fb {
namespace {

namespace feed = input::feed;

// Kept in the same map as SDL's finger ids, so it must be a value that no touch uses.
constexpr std::int64_t mouse = -1;
constexpr float arrowTilt = 0.6f;

void tiltByArrows() {
    // SDL's array holds 1 for a held key and 0 otherwise, so opposite arrows cancel out; right and
    // up together give (0.6, 0.6).
    const Uint8* held = SDL_GetKeyboardState(nullptr);
    const Vec2 arrows{held[SDL_SCANCODE_RIGHT] - held[SDL_SCANCODE_LEFT],
                      held[SDL_SCANCODE_UP] - held[SDL_SCANCODE_DOWN]};
    feed::tilt(arrows * arrowTilt);
}

void openAccelerometer() {
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
    for (int sensor = 0; sensor < SDL_NumSensors(); ++sensor) {
        if (SDL_SensorGetDeviceType(sensor) == SDL_SENSOR_ACCEL && SDL_SensorOpen(sensor)) return;
    }
}

} // namespace

WindowInput::WindowInput(SDL_Window* window) : window_(window) {
    openAccelerometer();
}

void WindowInput::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) land(mouse, {event.button.x, event.button.y});
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) lift(mouse);
        break;
    case SDL_MOUSEMOTION: move(mouse, {event.motion.x, event.motion.y}); break;
    case SDL_MOUSEWHEEL: turnWheel(event.wheel.preciseY); break;
    // SDL gives touch points as shares of the window, unlike the mouse: 0.5 in a window 800 wide
    // is 400.
    case SDL_FINGERDOWN: land(event.tfinger.fingerId, Vec2{event.tfinger.x, event.tfinger.y} * windowSize()); break;
    case SDL_FINGERMOTION: move(event.tfinger.fingerId, Vec2{event.tfinger.x, event.tfinger.y} * windowSize()); break;
    case SDL_FINGERUP: lift(event.tfinger.fingerId); break;
    case SDL_KEYDOWN: pressKey(event); [[fallthrough]];
    case SDL_KEYUP: tiltByArrows(); break;
    case SDL_TEXTINPUT: feed::text(event.text.text); break;
    // SDL reports metres per second squared, so a reading of 9.80665 on y becomes a tilt of -1 g.
    case SDL_SENSORUPDATE: feed::tilt(Vec2{event.sensor.data[0], event.sensor.data[1]} / -SDL_STANDARD_GRAVITY); break;
    default: break;
    }
}

void WindowInput::refreshKeyboard() {
    if (feed::wantsText() == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (feed::wantsText()) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

void WindowInput::refreshCursor() {
    const int wanted = feed::wantsCursor() ? SDL_ENABLE : SDL_DISABLE;
    if (SDL_ShowCursor(SDL_QUERY) != wanted) SDL_ShowCursor(wanted);
}

Vec2 WindowInput::windowSize() const {
    Int2 size{0};
    SDL_GetWindowSize(window_, &size.x, &size.y);
    return size;
}

void WindowInput::land(std::int64_t source, Vec2 windowPoint) {
    // A source that lands twice without a lift would otherwise leave its first finger down.
    lift(source);
    const Vec2 point = windowToScreen(windowPoint, windowSize());
    // A press on the bars gets no entry in the map, so its later moves and lift are ignored too.
    if (!Rect{{0, 0}, screen::size()}.contains(point)) return;
    // Takes the lowest free number: with 0 and 2 down, the new finger is 1.
    int finger = 0;
    while (std::ranges::any_of(fingers_, [&](const auto& down) { return down.second == finger; })) ++finger;
    fingers_[source] = finger;
    feed::fingerDown(finger, point);
}

void WindowInput::move(std::int64_t source, Vec2 windowPoint) {
    const auto down = fingers_.find(source);
    if (down == fingers_.end()) return;
    // A finger that slides off the screen stays down and is held at the edge.
    feed::fingerMove(down->second, glm::clamp(windowToScreen(windowPoint, windowSize()), Vec2{0}, screen::size()));
}

void WindowInput::lift(std::int64_t source) {
    if (const auto down = fingers_.extract(source)) feed::fingerUp(down.mapped());
}

void WindowInput::pressKey(const SDL_Event& event) {
    const SDL_Keycode key = event.key.keysym.sym;
    // Holding the key goes back once, while backspace below does repeat.
    if ((key == SDLK_ESCAPE || key == SDLK_AC_BACK) && !event.key.repeat) feed::backKey();
    if (!feed::wantsText()) return;
    if (key == SDLK_BACKSPACE) feed::text("\b");
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) feed::text("\n");
}

void WindowInput::turnWheel(float notches) {
    Int2 point{0};
    SDL_GetMouseState(&point.x, &point.y);
    feed::wheel(windowToScreen(point, windowSize()), notches);
}

} // namespace fb
