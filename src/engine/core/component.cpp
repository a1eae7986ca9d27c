/*
 * Runs the life of a component: refresh wakes, enables or disables it to match its own flag and
 * its object's state, and finish ends it for good. Hooks are called through invoke. Routines and
 * delayed calls are both tasks, which launch lists in tasks_ and stopTasks ends by choice.
 */
#include "engine/core/component.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/detail/task.hpp"
#include "engine/core/detail/world.hpp"
#include "engine/core/object.hpp"

namespace fb {
namespace {

Routine callLater(float delay, Action action) {
    co_await seconds(delay);
    action();
}

Routine callRepeatedly(float interval, float firstDelay, Action action) {
    // Each due time builds on the one before, not on when the call came. With the first at 11 and
    // an interval of 0.5, the next are 11.5 and 12, even if a frame was late.
    for (double due = clock::now() + firstDelay;; due += interval) {
        co_await Wait{Wait::Kind::GameTime, due};
        action();
    }
}

} // namespace

Component::Component() : id_(world().nextId()) {}

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    refresh();
}

void Component::remove() {
    // The exchange hands the component to the world once, however often this is called.
    if (!std::exchange(removed_, true)) world().removeAtEndOfFrame(*this);
}

bool Component::isDoomed() const {
    return removed_ || object_->isDoomed();
}

const Tracked& Component::enabledSpan() {
    if (!enabledSpan_) enabledSpan_.emplace();
    return *enabledSpan_;
}

TaskHandle Component::run(Routine routine) {
    if (finished_ || !object_->isActive()) return {};
    return launch(Task::create(std::move(routine), Task::Kind::Routine, {}, *this));
}

TaskHandle Component::after(std::string name, float delay, Action action) {
    if (finished_) return {};
    return launch(Task::create(callLater(delay, std::move(action)), Task::Kind::Call, std::move(name), *this));
}

TaskHandle Component::every(float interval, float firstDelay, Action action) {
    if (finished_) return {};
    return launch(Task::create(callRepeatedly(interval, firstDelay, std::move(action)), Task::Kind::Call, {}, *this));
}

TaskHandle Component::launch(Task& task) {
    // Entries of tasks that are gone are cleared only when the list would have to grow, which
    // spares most launches the search.
    if (tasks_.size() == tasks_.capacity()) std::erase(tasks_, nullptr);
    // Listed before it first runs, so that a stopRoutines or cancelCalls made in that first
    // stretch finds it.
    tasks_.emplace_back(task);
    task.resume();
    return TaskHandle(task);
}

template <class Choose>
void Component::stopTasks(Choose chosen) {
    for (const Ref<Task>& task : tasks_) {
        if (task && chosen(*task)) task->stop();
    }
}

void Component::stopRoutines() {
    stopTasks([](const Task& task) { return task.kind() == Task::Kind::Routine; });
}

void Component::cancelCalls() {
    stopTasks([](const Task& task) { return task.kind() == Task::Kind::Call; });
}

void Component::cancelCalls(std::string_view name) {
    stopTasks([name](const Task& task) { return task.kind() == Task::Kind::Call && task.name() == name; });
}

bool Component::isCallPending(std::string_view name) const {
    return std::ranges::any_of(tasks_, [name](const Ref<Task>& task) { return task && task->name() == name; });
}

void Component::refresh() {
    if (!wired_ || finished_) return;
    if (!awoken_) {
        // A duplicate that has destroyed itself must not go on to wake the rest of its object.
        if (!object_->isActive() || isDoomed()) return;
        // Set before the hook, so that a refresh from inside awake does not wake it twice.
        awoken_ = true;
        invoke(&Component::awake);
    }
    // Worked out after awake, which may have disabled the component or deactivated its object.
    const bool shouldLive = enabled_ && object_->isActive();
    if (shouldLive == live_ || (shouldLive && isDoomed())) return;
    // Set before the hook, so isLive() is already true in onEnable. AudioSource needs that to
    // start its clip there.
    live_ = shouldLive;
    if (live_) world().schedule(*this);
    invoke(live_ ? &Component::onEnable : &Component::onDisable);
    // Ended after onDisable, so whatever depends on the span lasts through that hook.
    if (!live_) enabledSpan_.reset();
}

void Component::finish() {
    // With the flag set first, the hooks below can start no new tasks, and a refresh from them
    // does nothing.
    if (std::exchange(finished_, true)) return;
    if (std::exchange(live_, false)) invoke(&Component::onDisable);
    enabledSpan_.reset();
    if (awoken_) invoke(&Component::onDestroy);
    stopTasks([](const Task&) { return true; });
}

void Component::invoke(void (Component::*hook)()) {
    try {
        (this->*hook)();
    } catch (...) {
        // An exception ends only this hook. The caller goes on, and the flags that it has set stay
        // as they are.
        log::faultFromException(object_->path());
    }
}

} // namespace fb
