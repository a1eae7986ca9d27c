/*
 * Brings up SDL video, a window and an OpenGL ES context, in that order, and takes them down in
 * reverse. Each step depends on settings made before it: hints before SDL_Init, and context
 * attributes before the window is created. Failures are thrown with SDL's own error text added.
 */
#include "engine/host/surface.hpp"

#include "engine/core/screen.hpp"
#include "engine/render/system.hpp"

#include <SDL.h>
#include <fmt/core.h>

#include <stdexcept>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// Libraries stay loaded under the leak checker. What the graphics driver keeps in its own globals would otherwise
// read as lost once it is unloaded, and hide our leaks among its own.
extern "C" int dlclose(void*) {
    return 0;
}
#endif
#endif

namespace fb {
namespace {

constexpr float shareOfDisplay = 0.92f;
constexpr int smallestSide = 180;

[[noreturn]] void fail(const char* problem) {
    throw std::runtime_error(fmt::format("{} ({})", problem, SDL_GetError()));
}

Int2 sizeThatFits(int display) {
    // These bounds stand in when SDL cannot tell the display's.
    SDL_Rect room{0, 0, 1280, 720};
    SDL_GetDisplayUsableBounds(display, &room);
    const Vec2 scale = Vec2{room.w, room.h} * shareOfDisplay / screen::size();
    // The 1 keeps the window from growing past the design size. A design of 1000 by 2000 in a room
    // of 1280 by 720 gets a scale of 0.3312, and so 331 by 662.
    return glm::round(screen::size() * std::min({scale.x, scale.y, 1.f}));
}

SDL_Window* openWindow(Surface::Kind kind, const char* title) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    const Int2 size = kind == Surface::Kind::Desktop ? sizeThatFits(0) : Int2{smallestSide};
    return SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

} // namespace

Surface::Video::Video(Kind kind) {
    if (kind == Kind::Offscreen) {
        // The override priority makes this win over a driver chosen in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Interrupt and terminate signals then keep their usual effect and do not become quit
        // events.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
#ifdef __LINUX__
        // Left to choose, SDL would settle for a window that nobody can see.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
#endif
        // With either of these on, SDL would repeat a touch as a mouse press or the reverse, and
        // one press would land as two fingers.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        // The click that gives the window focus also counts as a press.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("There is no display to open a window on");
}

Surface::Video::~Video() {
    SDL_Quit();
}

Surface::Surface(Kind kind, const char* title)
    : video_(kind),
      window_(openWindow(kind, title), SDL_DestroyWindow),
      context_(window_ ? SDL_GL_CreateContext(window()) : nullptr, SDL_GL_DeleteContext) {
    // A failed window leaves the context null as well, so this one check covers both.
    if (!context_) fail("OpenGL ES 3.0 is needed, and the graphics driver does not offer it");
    SDL_SetWindowMinimumSize(window(), smallestSide, smallestSide);
}

Surface::~Surface() {
    // Runs before the members are destroyed, while the context still exists.
    render::releaseGraphics();
}

void Surface::fitToDisplay() {
    if (SDL_GetWindowFlags(window()) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN)) return;
    // SDL returns a negative index on failure, and the first display is used then.
    const int display = std::max(SDL_GetWindowDisplayIndex(window()), 0);
    const Int2 size = sizeThatFits(display);
    const int centred = SDL_WINDOWPOS_CENTERED_DISPLAY(display);
    SDL_SetWindowSize(window(), size.x, size.y);
    SDL_SetWindowPosition(window(), centred, centred);
}

} // namespace fb
