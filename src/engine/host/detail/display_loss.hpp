#pragma once

#include <functional>

namespace fb::desktop {

/// Ends the program in order when its connection to the X display is lost. Left to itself, Xlib would call `exit`
/// from inside whatever call found the connection gone, with the sound and graphics drivers' threads still at work.
/// There is one at a time.
class DisplayLossWatch {
public:
    /// `beforeExit` runs on the thread that armed the watch, and must need no display.
    explicit DisplayLossWatch(std::function<void()> beforeExit);
    ~DisplayLossWatch();
    DisplayLossWatch(const DisplayLossWatch&) = delete;
    DisplayLossWatch& operator=(const DisplayLossWatch&) = delete;

    /// Takes the handling of a lost connection over from whatever the window library set up, from now until the
    /// watch ends.
    void arm();
};

} // namespace fb::desktop
