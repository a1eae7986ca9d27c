#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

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
    /// On the thread that armed the watch, between frames: ends the program, as a loss seen there would, once another
    /// thread has found the connection gone.
    void takeOver();
};

/// What follows a lost display, apart from Xlib. The thread that runs the game ends the game itself (`beforeExit`,
/// then `exit`). Another thread that finds the display gone first must not touch what the game's thread owns (the
/// store above all): it hands the ending over, for the game's thread to take at its own next brush with the display
/// or between two frames, and waits for it a while. Should the game's thread be stuck, the program ends without it,
/// keeping what its last whole frame committed.
class LossEnding {
public:
    /// `exit` ends the program and, but in a test, does not return.
    LossEnding(std::function<void()> beforeExit, std::function<void()> exit, std::chrono::milliseconds handOver);

    /// The thread that runs the game.
    void setOwner(std::thread::id owner) { owner_ = owner; }
    /// The display was found gone on the calling thread.
    void lost();
    /// On the owner's thread: ends the game if another thread has found the display gone.
    void takeOver();

private:
    void endOnOwner();
    void exitOnce();

    std::function<void()> beforeExit_;
    std::function<void()> exit_;
    std::chrono::milliseconds handOver_;
    std::thread::id owner_ = std::this_thread::get_id();
    std::atomic<bool> lost_ = false;
    std::atomic<bool> ending_ = false;
    std::atomic<bool> exited_ = false;
    std::mutex mutex_;
    std::condition_variable ended_;
    bool finished_ = false;
};

} // namespace fb::desktop
