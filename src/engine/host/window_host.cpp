/*
 * Runs an application in a desktop window until a quit is requested. Each turn of the loop first
 * deals with a lost display, then either draws a frame or, in the background, sleeps until an
 * event comes, and last empties the event queue. Events about the program or its window change the
 * application's state here, and the rest go to WindowInput. Frames and background waits share one
 * time stamp, so each stretch of real time is counted once.
 */
#include "engine/host/window_host.hpp"

#include "engine/audio/system.hpp"
#include "engine/core/core.hpp"
#include "engine/host/application.hpp"
#include "engine/host/detail/display_loss.hpp"
#include "engine/host/detail/window_input.hpp"
#include "engine/host/letterbox.hpp"
#include "engine/host/surface.hpp"
#include "engine/render/system.hpp"

#include <SDL.h>

#include <chrono>
#include <csignal>
#include <thread>

namespace fb::desktop {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// A closing terminal hangs up on the program. While this lives, that ends it as a request to terminate does, which
/// the window library turns into a quit. Made once the library is set up, so that its handler of that request is in
/// place; where hang-ups were ignored when the program started, they still are.
class HangUpAsTerminate {
public:
    HangUpAsTerminate() {
        struct sigaction action{};
        action.sa_handler = [](int) { std::raise(SIGTERM); };
        sigemptyset(&action.sa_mask);
        // Only reads the current action, which decides whether to replace it and is what the
        // destructor puts back.
        sigaction(SIGHUP, nullptr, &previous_);
        if (previous_.sa_handler == SIG_DFL) sigaction(SIGHUP, &action, nullptr);
    }
    ~HangUpAsTerminate() { sigaction(SIGHUP, &previous_, nullptr); }
    HangUpAsTerminate(const HangUpAsTerminate&) = delete;
    HangUpAsTerminate& operator=(const HangUpAsTerminate&) = delete;

private:
    struct sigaction previous_{};
};

class WindowHost {
public:
    WindowHost(Application& application, const char* title)
        : application_(application),
          displayLoss_([&application] { application.abandon(); }),
          surface_(Surface::Kind::Desktop, title),
          input_(surface_.window()) {
        // Must follow the opening of the surface, since arming replaces the handler that the
        // window library set up by then.
        displayLoss_.arm();
        SDL_GL_SetSwapInterval(1);
        audio::openDevice();
    }

    void run() {
        while (!lifecycle::quitRequested()) {
            // A display that another thread found gone is the game's thread's to end the game for.
            displayLoss_.takeOver();
            SDL_Event event;
            if (!application_.inBackground()) {
                frame();
            } else if (SDL_WaitEvent(&event)) {
                // Hands over the time spent asleep and restarts the measurement, so that the first
                // frame after the return does not get it all as its own elapsed time.
                clock::passRealTime(takeElapsedTime());
                handle(event);
            }
            while (SDL_PollEvent(&event)) handle(event);
        }
        application_.setBackground(true);
    }

private:
    void frame() {
        application_.frame(takeElapsedTime(), [this] { draw(); });
        input_.refreshKeyboard();
        input_.refreshCursor();
        // The exchange stores the new orientation and yields the old one, so the window is
        // refitted only after a change and keeps the player's own size otherwise.
        if (std::exchange(orientation_, screen::orientation()) != screen::orientation()) surface_.fitToDisplay();

        const auto period = std::chrono::duration_cast<Clock::duration>(Seconds(1.0 / screen::frameRate()));
        // A late frame starts the schedule afresh, so there is no burst of frames to catch up. At
        // 60 frames a second, with the last one due at 100 ms and the time now 150 ms, the next is
        // due at 150 and not at 116.7.
        nextFrame_ = std::max(nextFrame_ + period, Clock::now());
        std::this_thread::sleep_until(nextFrame_);
    }

    void draw() {
        Int2 pixels{0};
        // Drawing works in pixels, which on a high density display outnumber the window units that
        // input points come in.
        SDL_GL_GetDrawableSize(surface_.window(), &pixels.x, &pixels.y);
        const Rect box = letterbox(pixels);
        const Int2 corner = box.min;
        const Int2 size = box.size();
        render::drawFrame(size.x, size.y);
        render::present({corner.x, corner.y, size.x, size.y});
        SDL_GL_SwapWindow(surface_.window());
    }

    // Reading the time also restarts it, so call this once for each stretch that is to be counted.
    double takeElapsedTime() {
        const Clock::time_point before = std::exchange(lastFrame_, Clock::now());
        return Seconds(lastFrame_ - before).count();
    }

    void handle(const SDL_Event& event) {
        switch (event.type) {
        case SDL_QUIT: lifecycle::requestQuit(); break;
        case SDL_APP_WILLENTERBACKGROUND: application_.setBackground(true); break;
        case SDL_APP_DIDENTERFOREGROUND: application_.setBackground(false); break;
        case SDL_WINDOWEVENT: handle(event.window); break;
        default: input_.handle(event);
        }
    }

    void handle(const SDL_WindowEvent& event) {
        switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED: application_.setBackground(true); break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: application_.setBackground(false); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: (*lifecycle::focusChanged)(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: (*lifecycle::focusChanged)(false); break;
        default: break;
        }
    }

    Application& application_;
    // Before the surface, so that it is still watching while the window library closes the display.
    DisplayLossWatch displayLoss_;
    Surface surface_;
    HangUpAsTerminate hangUp_;
    WindowInput input_;
    screen::Orientation orientation_ = screen::orientation();
    Clock::time_point lastFrame_ = Clock::now();
    // Starts from lastFrame_, which must therefore be declared before it.
    Clock::time_point nextFrame_ = lastFrame_;
};

} // namespace

void run(Application& application, const char* title) {
    // The host is a temporary that lives until its loop returns, and its destruction then closes
    // the window.
    WindowHost(application, title).run();
}

void openAddress(const std::string& address) {
    // A failure is only logged, and the caller is not told.
    if (SDL_OpenURL(address.c_str()) != 0) log::notice(fmt::format("Cannot open {}: {}", address, SDL_GetError()));
}

std::string dataDirectory(const std::string& program) {
    const char* chosen = std::getenv("XDG_DATA_HOME");
    // A relative or empty path is passed over. With HOME at /home/user and a program called game,
    // the result is then /home/user/.local/share/game; without HOME, it is relative to the working
    // directory.
    if (chosen && chosen[0] == '/') return fmt::format("{}/{}", chosen, program);
    const char* home = std::getenv("HOME");
    return fmt::format("{}/.local/share/{}", home ? home : ".", program);
}

} // namespace fb::desktop
