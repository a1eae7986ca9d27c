#include "engine/host/detail/display_loss.hpp"

#include "engine/core/log.hpp"

#include <X11/Xlib.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <thread>
#include <utility>

namespace fb::desktop {
namespace {

using namespace std::chrono_literals;

constexpr auto lostMessage = "The connection to the display was lost, so the game has ended";
/// How long a thread that found the display gone waits for the game's thread to end the game.
constexpr auto handOverTime = 3000ms;

[[noreturn]] void exitForLoss() {
    log::notice(lostMessage);
    // Not `exit`: the destructors of statics would run while the drivers' own threads still use what they destroy.
    std::_Exit(EXIT_FAILURE);
}

struct Watch {
    explicit Watch(std::function<void()> beforeExit) : ending(std::move(beforeExit), exitForLoss, handOverTime) {}

    LossEnding ending;
    XIOErrorHandler previous = nullptr;
    bool armed = false;
};

std::unique_ptr<Watch> watch;

/// Xlib calls this from inside the call that found the connection gone, most often the event pump or the buffer swap
/// in the middle of a frame, and ends the program itself should it return. There is no way back into that frame, so
/// only what needs no display runs here.
[[noreturn]] int onLostConnection(Display* /*display*/) {
    if (!watch) exitForLoss();
    watch->ending.lost();
    // Back here only on another thread, once the game's thread has ended the game and is ending the program.
    std::this_thread::sleep_for(handOverTime);
    std::_Exit(EXIT_FAILURE);
}

} // namespace

LossEnding::LossEnding(std::function<void()> beforeExit, std::function<void()> exit, std::chrono::milliseconds handOver)
    : beforeExit_(std::move(beforeExit)), exit_(std::move(exit)), handOver_(handOver) {}

void LossEnding::lost() {
    lost_ = true;
    if (std::this_thread::get_id() == owner_) {
        endOnOwner();
        return;
    }
    std::unique_lock lock(mutex_);
    // The game's thread ends the program once it has ended the game; a stuck one is waited for only so long.
    if (!ended_.wait_for(lock, handOver_, [this] { return finished_; })) {
        lock.unlock();
        exitOnce();
    }
}

void LossEnding::takeOver() {
    if (lost_ && std::this_thread::get_id() == owner_) endOnOwner();
}

void LossEnding::endOnOwner() {
    if (!ending_.exchange(true) && beforeExit_) {
        try {
            beforeExit_();
        } catch (...) {
            log::faultFromException("ending without a display");
        }
    }
    {
        const std::scoped_lock lock(mutex_);
        finished_ = true;
    }
    ended_.notify_all();
    exitOnce();
}

void LossEnding::exitOnce() {
    if (!exited_.exchange(true) && exit_) exit_();
}

DisplayLossWatch::DisplayLossWatch(std::function<void()> beforeExit) {
    if (watch) throw std::logic_error("There is a display loss watch already");
    watch = std::make_unique<Watch>(std::move(beforeExit));
}

DisplayLossWatch::~DisplayLossWatch() {
    // Another thread that found the display gone as the game came to its end still waits on the watch: the game's
    // thread ends the game now, rather than take away what that thread waits on.
    watch->ending.takeOver();
    if (watch->armed) {
        // Another handler set since then stays.
        const XIOErrorHandler current = XSetIOErrorHandler(watch->previous);
        if (current != onLostConnection) XSetIOErrorHandler(current);
    }
    watch.reset();
}

void DisplayLossWatch::arm() {
    if (std::exchange(watch->armed, true)) return;
    watch->ending.setOwner(std::this_thread::get_id());
    watch->previous = XSetIOErrorHandler(onLostConnection);
}

void DisplayLossWatch::takeOver() {
    watch->ending.takeOver();
}

} // namespace fb::desktop
