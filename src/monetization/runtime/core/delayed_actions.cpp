/*
 * Holds actions with their start times and runs those whose delay has passed. Add and GetTickable
 * share one actionService, and nothing runs until its Tick is called.
 */
#include "monetization/runtime/core/delayed_actions.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/per_run.hpp"
#include "monetization/runtime/core/message.hpp"

#include <fmt/format.h>

#include <vector>

namespace fb::monetization::DelayedActionManager {
namespace {

class PerformantParallelActions : public ITickable {
public:
    void AddAction(std::function<void()> action, float delay, std::string actionName) {
        if (!action) return;
        if (!actionName.empty()) {
            Message::Log(Tag::SDK, fmt::format("Added action '{0}' to be invoked after {1}s delay", actionName, delay));
        }
        // The name is moved here, so the log line above must come first. The delay counts from
        // this moment, in real time, and a paused game doesn't hold it up.
        delayedActions.push_back({std::move(action), delay, std::move(actionName), clock::realNow()});
    }

    void Tick() override {
        const double now = clock::realNow();
        // Going backwards keeps the indices right: erasing entry 2 of 5 moves only entries 3 and
        // 4, which have been dealt with. Actions added during the loop land at the end, past the
        // index, and wait for the next Tick.
        for (auto index = std::ssize(delayedActions) - 1; index >= 0; --index) {
            ActionData& data = delayedActions[static_cast<std::size_t>(index)];
            const double elapsed = now - data.startTime;
            // An action with a delay of 0 passes this test at the next Tick, not inside Add.
            if (elapsed < data.delay) continue;
            if (!data.actionName.empty()) {
                Message::Log(Tag::SDK, fmt::format("Invoking action '{0}', Elapsed {1} milliseconds", data.actionName,
                                                   static_cast<long long>(elapsed * 1000)));
            }
            // An action that throws stays in the list, and so comes due again a full delay later.
            data.startTime = now;
            const auto action = data.action; // It may add to the list, which moves `data`.
            action();
            // The index still points at the finished action, even if the action has added others,
            // because additions go to the end. A saved iterator might not survive that.
            delayedActions.erase(delayedActions.begin() + index);
        }
    }

private:
    struct ActionData {
        std::function<void()> action;
        float delay;
        std::string actionName;
        double startTime;
    };

    std::vector<ActionData> delayedActions;
};

// Both functions below must use this same instance, or added actions would never be ticked.
PerRun<PerformantParallelActions> actionService;

} // namespace

void Add(std::function<void()> action, float delay, std::string actionName) {
    actionService->AddAction(std::move(action), delay, std::move(actionName));
}

ITickable& GetTickable() {
    return *actionService;
}

} // namespace fb::monetization::DelayedActionManager
