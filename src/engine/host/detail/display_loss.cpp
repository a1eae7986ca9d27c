#include "engine/host/detail/display_loss.hpp"

#include "engine/core/log.hpp"

#include <X11/Xlib.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <thread>
#include <utility>

namespace fb::desktop {
namespace {

constexpr auto lostMessage = "The connection to the display was lost, so the game has ended";

struct Watch {
    std::function<void()> beforeExit;
    std::thread::id owner;
    XIOErrorHandler previous = nullptr;
    bool armed = false;
};

std::unique_ptr<Watch> watch;
std::atomic<bool> ending = false;

/// Xlib calls this from inside the call that found the connection gone, most often the event pump or the buffer swap
/// in the middle of a frame, and ends the program itself should it return. There is no way back into that frame, so
/// only what needs no display runs here, and only on the thread that runs the game: on any other it would race with
/// the game, which has at least committed what its last whole frame changed.
[[noreturn]] int onLostConnection(Display* /*display*/) {
    if (!ending.exchange(true) && watch && watch->beforeExit && std::this_thread::get_id() == watch->owner) {
        try {
            watch->beforeExit();
        } catch (...) {
            log::faultFromException("ending without a display");
        }
    }
    log::notice(lostMessage);
    // Not `exit`: the destructors of statics would run while the drivers' own threads still use what they destroy.
    std::_Exit(EXIT_FAILURE);
}

} // namespace

DisplayLossWatch::DisplayLossWatch(std::function<void()> beforeExit) {
    if (watch) throw std::logic_error("There is a display loss watch already");
    watch = std::make_unique<Watch>(Watch{.beforeExit = std::move(beforeExit), .owner = std::this_thread::get_id()});
}

DisplayLossWatch::~DisplayLossWatch() {
    if (watch->armed) {
        // Another handler set since then stays.
        const XIOErrorHandler current = XSetIOErrorHandler(watch->previous);
        if (current != onLostConnection) XSetIOErrorHandler(current);
    }
    watch.reset();
}

void DisplayLossWatch::arm() {
    if (std::exchange(watch->armed, true)) return;
    watch->owner = std::this_thread::get_id();
    watch->previous = XSetIOErrorHandler(onLostConnection);
}

} // namespace fb::desktop
