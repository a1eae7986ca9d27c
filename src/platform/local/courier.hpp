#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace fb::platform::local {

using Task = std::function<void()>;

/// Carries the stand-ins' answers, so that none arrives inside the call that asked for it. No lock is held while a
/// task runs: the receiver may well call the service again.
class Courier {
public:
    explicit Courier(bool useThread);
    ~Courier() { stop(); }

    /// Runs the task on the main thread, in a later `advance`. Any thread may post.
    void post(double delay, Task task);
    /// Runs the task on the services' own thread, or at once where there is none.
    void sendOnServiceThread(Task task);
    /// Runs what has come due, by due time and then in order of posting.
    void advance(double time);
    /// Ends the thread and drops what is still on its way.
    void stop();

private:
    struct Posted {
        double due;
        Task task;
    };

    void serve();

    std::mutex mutex;
    std::condition_variable wake;
    std::vector<Posted> posted;
    std::deque<Task> outgoing;
    double now = 0;
    bool stopped = false;
    std::thread thread;
};

} // namespace fb::platform::local
