/*
 * Runs coroutines as tasks that sleep between waits. Awaiting a Wait hands the innermost suspended
 * handle to the current task, and a later pass of the frame picks the tasks whose wait is over,
 * sorts them and resumes them. An awaited Routine gets no task of its own: it runs on its caller's
 * and passes control back when it finishes. Stopping just marks a task, and `freeEndedTasks`
 * removes it later, so the pointers gathered in a pass outlast a stop.
 */
#include "engine/core/routine.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/detail/task.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/per_run.hpp"
#include "engine/core/system.hpp"

#include <algorithm>
#include <memory>

namespace fb {
namespace {

struct Scheduler {
    // Held by pointer so that a Task keeps its address when the list grows; `current` and the
    // entries of a pass point at it.
    std::vector<std::unique_ptr<Task>> tasks;
    // Null while no task runs. A Wait dereferences it, so one that suspends must be awaited inside
    // a running task.
    Task* current = nullptr;
    std::uint64_t nextTurn = 0;
};

PerRun<Scheduler> scheduler;

/// Resumes the chosen tasks in their order, and tells whether there were any.
template <class Choose>
bool resumeWhere(Choose chosen) {
    struct Entry {
        double lateness;
        std::uint64_t turn;
        Task* task;
    };
    std::vector<Entry> due;
    // Only the tasks listed now are chosen from: one started while choosing waits for the next pass, and the list may
    // move as it grows.
    const auto& tasks = scheduler->tasks;
    // NOLINTNEXTLINE(modernize-loop-convert): a range-for would read on past a move of the growing list.
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
        Task& task = *tasks[i];
        if (chosen(task)) due.push_back({task.lateness(), task.turn(), &task});
    }
    // Lateness is compared, not the due time, since game time and real time are different clocks.
    // At game time 2.1, a wait due at 1.5 is 0.6 late and goes before one due at 2.0.
    const auto earlier = [](const Entry& a, const Entry& b) {
        return a.lateness != b.lateness ? a.lateness > b.lateness : a.turn < b.turn;
    };
    if (!std::ranges::is_sorted(due, earlier)) std::ranges::sort(due, earlier);
    for (const Entry& entry : due) entry.task->resume();
    return !due.empty();
}

/// Reports a routine that may outlive what it works on, as it is started or awaited: a method of another component
/// than the one whose task runs it, or one that holds a tracked thing without a handle.
void checkTies(const Routine::promise_type& routine, const Component* runner) {
    const auto where = [](const Component* component) {
        return component ? component->object().path() : std::string("no component");
    };
    if (routine.owner && routine.owner != runner) {
        log::fault(fmt::format("A routine of a component on {} runs on a task of {}, which does not end with it",
                               where(routine.owner), where(runner)));
    }
    if (routine.holdsBareReference) {
        log::fault(fmt::format("A routine run by {} holds an object or a component by reference or pointer, which "
                               "a wait can outlive; hand it a Ref",
                               where(runner)));
    }
}

} // namespace

Routine::~Routine() {
    if (frame_) frame_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> caller) {
    if (const Task* task = scheduler->current) checkTies(frame_.promise(), task->runner());
    // Must be set before the transfer: the awaited routine's final suspend jumps to this handle.
    frame_.promise().caller = caller;
    return frame_;
}

void Routine::await_resume() const {
    if (frame_.promise().failure) std::rethrow_exception(frame_.promise().failure);
}

void Wait::await_suspend(std::coroutine_handle<> routine) {
    scheduler->current->suspend(routine, *this);
}

Wait seconds(float duration) {
    return {Wait::Kind::GameTime, clock::now() + std::max(duration, 0.f)};
}
Wait realSeconds(float duration) {
    return {Wait::Kind::RealTime, clock::realNow() + std::max(duration, 0.f)};
}
Wait nextFrame() {
    return seconds(0);
}
Wait endOfFrame() {
    return {Wait::Kind::EndOfFrame, clock::now()};
}
Wait physicsStep() {
    return {Wait::Kind::PhysicsStep, clock::now()};
}
Wait until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, clock::now(), std::move(condition)};
}

void TaskHandle::stop() {
    if (task_) task_->stop();
}

Wait TaskHandle::operator co_await() const {
    // The captured Ref reads empty once the task has stopped. An empty handle meets the condition
    // at once, so awaiting it does not suspend.
    return {Wait::Kind::OtherTask, clock::now(), [task = task_] { return !task; }};
}

Task::Task(Routine routine, Kind kind, std::string name, const Component& runner)
    : routine_(std::move(routine)), runner_(runner), kind_(kind), name_(std::move(name)), resumeAt_(routine_.frame_) {}

Task& Task::create(Routine routine, Kind kind, std::string name, const Component& runner) {
    checkTies(routine.frame_.promise(), &runner);
    return *scheduler->tasks.emplace_back(std::make_unique<Task>(std::move(routine), kind, std::move(name), runner));
}

double Task::lateness() const {
    return (wait_.kind == Wait::Kind::RealTime ? clock::realNow() : clock::now()) - wait_.due;
}

bool Task::isDue() {
    // Ahead of the frame test, so a wait for another task can end in the frame in which it began.
    if (waitsFor(Wait::Kind::OtherTask)) return wait_.condition();
    if (ended_ || waitingSinceFrame_ == clock::frame()) return false;
    if (waitsFor(Wait::Kind::GameTime) || waitsFor(Wait::Kind::RealTime)) return lateness() >= -core::timeTolerance;
    try {
        return waitsFor(Wait::Kind::Condition) && wait_.condition();
    } catch (...) {
        log::faultFromException("condition of a routine");
        stop();
        return false;
    }
}

void Task::resume() {
    if (ended_) return;
    Task* const outer = std::exchange(scheduler->current, this);
    // Continues the innermost routine, which need not be `routine_`; the outermost alone tells
    // below whether the task is done.
    resumeAt_.resume();
    scheduler->current = outer;
    if (!routine_.frame_.done()) return;
    stop();
    guarded(kind_ == Kind::Call ? "delayed call" : "routine", [this] { routine_.await_resume(); });
}

void Task::suspend(std::coroutine_handle<> at, Wait wait) {
    resumeAt_ = at;
    wait_ = std::move(wait);
    waitingSinceFrame_ = clock::frame();
    turn_ = scheduler->nextTurn++;
}

void Task::stop() {
    ended_ = true;
    expire();
}

void core::resumeRoutines() {
    // A pass may end a task that another awaits, so passes repeat. If C awaits B and B awaits A,
    // and each ends as it resumes, A goes in the first pass, B in the second and C in the third,
    // all in one frame.
    resumeWhere([](Task& task) { return task.isDue(); });
    while (resumeWhere([](Task& task) { return task.waitsFor(Wait::Kind::OtherTask) && task.isDue(); })) {
    }
}

void core::resumeAfterPhysics() {
    // All are chosen before one resumes, so a task that waits for a step again in this pass is
    // left for the next step.
    resumeWhere([](Task& task) { return task.waitsFor(Wait::Kind::PhysicsStep); });
}

void core::resumeAtEndOfFrame() {
    resumeWhere([](Task& task) { return task.waitsFor(Wait::Kind::EndOfFrame); });
}

void core::freeEndedTasks() {
    std::erase_if(scheduler->tasks, [](const auto& task) { return task->ended(); });
}

} // namespace fb
