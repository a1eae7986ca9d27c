/*
 * Keeps two queues: tasks sorted by due time for the main thread, and tasks in order of arrival
 * for the optional service thread. Calling advance sets the clock and runs the first queue, while
 * serve sleeps until there is work in the second or a stop.
 */
#include "platform/local/courier.hpp"

#include <algorithm>
#include <iterator>

namespace fb::platform::local {

Courier::Courier(bool useThread) {
    if (useThread) thread = std::thread(&Courier::serve, this);
}

void Courier::post(double delay, Task task) {
    const std::scoped_lock lock(mutex);
    if (stopped) return;
    const double due = now + delay;
    // Inserting after equal times keeps the order of posting: with 3 and 5 queued, another 5 goes
    // last.
    posted.insert(std::ranges::upper_bound(posted, due, {}, &Posted::due), {due, std::move(task)});
}

void Courier::sendOnServiceThread(Task task) {
    if (!thread.joinable()) {
        task();
        return;
    }
    const std::scoped_lock lock(mutex);
    outgoing.push_back(std::move(task));
    wake.notify_one();
}

void Courier::advance(double time) {
    std::vector<Posted> due;
    {
        const std::scoped_lock lock(mutex);
        now = time;
        const auto end = std::ranges::upper_bound(posted, now, {}, &Posted::due);
        std::move(posted.begin(), end, std::back_inserter(due));
        posted.erase(posted.begin(), end);
    }
    // A task posted from here waits for the next advance, even with a delay of 0.
    for (const Posted& entry : due) entry.task();
}

void Courier::stop() {
    {
        const std::scoped_lock lock(mutex);
        stopped = true;
        wake.notify_one();
    }
    if (thread.joinable()) thread.join();
    posted.clear();
    outgoing.clear();
}

void Courier::serve() {
    while (true) {
        Task task;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [this] { return stopped || !outgoing.empty(); });
            if (stopped) return;
            task = std::move(outgoing.front());
            outgoing.pop_front();
        }
        task();
    }
}

} // namespace fb::platform::local
