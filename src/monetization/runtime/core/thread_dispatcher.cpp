/*
 * Carries actions from any thread to the main thread through one locked queue. Enqueue appends an
 * action and clears the empty flag; Tick, stepped by the runner, drains the queue in order and
 * reports an action's exception without stopping the rest. The functions at the end expose the one
 * dispatcher of the run.
 */
#include "monetization/runtime/core/thread_dispatcher.hpp"

#include "engine/core/log.hpp"
#include "engine/core/per_run.hpp"
#include "monetization/runtime/core/message.hpp"
#include "platform/analytics.hpp"

#include <atomic>
#include <deque>
#include <mutex>

namespace fb::monetization {
namespace {

class CustomDispatcher : public ITickable {
public:
    void Enqueue(std::function<void()> action) {
        const std::scoped_lock lock(mutex);
        adEventsQueue.push_back(std::move(action));
        adEventsQueueEmpty = false;
    }

    void Tick() override {
        // A cheap look without the lock for the usual idle frame. An action that arrives just
        // after it waits for the next tick.
        if (adEventsQueueEmpty) return;
        // Held while the actions run, so an Enqueue from another thread waits until the queue is
        // drained. An action that enqueues takes the lock again on the same thread, which is why
        // the mutex is recursive.
        const std::scoped_lock lock(mutex);
        while (!adEventsQueue.empty()) {
            // Taken out of the queue before it runs, so an action that throws is not run again.
            const auto action = std::move(adEventsQueue.front());
            adEventsQueue.pop_front();
            if (action) run(action);
        }
        // Set under the lock, so it cannot overwrite the false of an Enqueue that has just added
        // an action.
        adEventsQueueEmpty = true;
    }

private:
    static void run(const std::function<void()>& action) {
        try {
            action();
        } catch (const std::exception& exception) {
            Message::LogException(Tag::Dispatcher, exception);
            platform::appMetrica().reportUnhandledException(exception.what());
            log::faultFromException("main-thread queue");
        }
    }

    std::recursive_mutex mutex;
    std::deque<std::function<void()>> adEventsQueue;
    std::atomic<bool> adEventsQueueEmpty = true;
};

PerRun<CustomDispatcher> dispatcher;

} // namespace

void AdjustThreadDispatcher::RunOnMainThread(std::function<void()> action) {
    if (action) ThreadDispatcher::Enqueue(std::move(action));
}

} // namespace fb::monetization

namespace fb::ThreadDispatcher {

void Enqueue(std::function<void()> action) {
    monetization::dispatcher->Enqueue(std::move(action));
}

monetization::ITickable& GetTickable() {
    return *monetization::dispatcher;
}

} // namespace fb::ThreadDispatcher
