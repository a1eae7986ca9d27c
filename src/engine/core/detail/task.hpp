#pragma once

#include "engine/core/routine.hpp"

#include <cstdint>
#include <string>

namespace fb {

/// The scheduler's record of one started routine. Handles to it read as empty from the moment that it ends.
class Task : public Tracked {
public:
    /// A delayed call is a routine that outlasts the deactivation of its object.
    enum class Kind { Routine, Call };

    Task(Routine routine, Kind kind, std::string name, const Component& runner);

    /// Hands a routine to the scheduler, without running it yet. A routine that is not tied to its runner's life is
    /// reported (see `Routine`).
    static Task& create(Routine routine, Kind kind, std::string name, const Component& runner);

    /// The component that started it, whose end ends it.
    const Component* runner() const { return runner_.get(); }
    Kind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    bool ended() const { return ended_; }
    std::uint64_t turn() const { return turn_; }
    bool waitsFor(Wait::Kind kind) const { return !ended_ && wait_.kind == kind; }
    /// Whether a wait for time or for a condition is over, and for how long it has been.
    bool isDue();
    double lateness() const;

    void resume();
    void suspend(std::coroutine_handle<> at, Wait wait);
    void stop();

private:
    Routine routine_;
    Ref<const Component> runner_;
    Kind kind_;
    std::string name_;
    std::coroutine_handle<> resumeAt_;
    Wait wait_;
    std::uint64_t waitingSinceFrame_ = 0;
    std::uint64_t turn_ = 0;
    bool ended_ = false;
};

} // namespace fb
