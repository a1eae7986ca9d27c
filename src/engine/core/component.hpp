#pragma once

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fb {

class Object;

/// A piece of behaviour on an object, made by `Object::add`. Its constructor only takes values: the object is there
/// from `awake` on.
class Component : public Tracked {
public:
    /// Marks the routines of a component's methods as its own, to be run on its task alone.
    using OwnsItsRoutines = void;

    virtual ~Component() = default;

    Object& object() const { return *object_; }
    /// Counts up in order of creation.
    std::uint64_t id() const { return id_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Whether it is between `onEnable` and `onDisable`: enabled, on an active object.
    bool isLive() const { return live_; }
    /// Components start and step by this order, lowest first, and then as they were made. Set it while wiring.
    void setExecutionOrder(int order) { executionOrder_ = order; }
    /// Takes the component off its object at the end of the frame.
    void remove();
    /// Whether it will be gone at the end of the frame.
    bool isDoomed() const;

    /// Lives while the component is enabled on an active object, and ends when it is next disabled.
    const Tracked& enabledSpan();

    /// Runs a routine at once, up to its first wait. It ends when the object is deactivated, and does not begin on
    /// an inactive one.
    TaskHandle run(Routine routine);
    void stopRoutines();

    /// Calls an action or a method after a delay in game time, even if the object has been deactivated since.
    TaskHandle after(float delay, Action action) { return after({}, delay, std::move(action)); }
    template <class Self, class Result>
    TaskHandle after(float delay, Result (Self::*method)()) {
        return after({}, delay, method);
    }
    /// The same under a name, by which all such calls can be cancelled.
    TaskHandle after(std::string name, float delay, Action action);
    template <class Self, class Result>
    TaskHandle after(std::string name, float delay, Result (Self::*method)()) {
        return after(std::move(name), delay, callback(static_cast<Self&>(*this), method));
    }
    /// Repeats a call, at most once a frame, until it is stopped.
    TaskHandle every(float interval, float firstDelay, Action action);
    void cancelCalls();
    void cancelCalls(std::string_view name);
    bool isCallPending(std::string_view name) const;

protected:
    Component();

    /// Once, when the object is first active and its whole template is wired; also for a disabled component.
    virtual void awake() {}
    virtual void onEnable() {}
    /// Once, later than the call that enabled it and before its first step.
    virtual void start() {}
    virtual void onDisable() {}
    /// Only for a component that woke.
    virtual void onDestroy() {}
    /// The object or one above it has a new parent.
    virtual void onReparented() {}

private:
    friend class Object;
    friend class World;

    enum Step : std::uint8_t { FixedUpdate, Update, LateUpdate, StepCount };

    // A step that is not overridden takes itself off the list, so idle components cost nothing.
    virtual void fixedUpdate() { wantsStep_[FixedUpdate] = false; }
    virtual void update() { wantsStep_[Update] = false; }
    virtual void lateUpdate() { wantsStep_[LateUpdate] = false; }

    struct Span : Tracked {
        Span() = default;
    };

    void refresh();
    void finish();
    void invoke(void (Component::*hook)());
    TaskHandle launch(Task& task);
    template <class Choose>
    void stopTasks(Choose chosen);

    Object* object_ = nullptr;
    std::uint64_t id_;
    std::vector<Ref<Task>> tasks_;
    std::optional<Span> enabledSpan_;
    int executionOrder_ = 0;
    bool enabled_ = true;
    bool wired_ = false;
    bool awoken_ = false;
    bool live_ = false;
    bool started_ = false;
    bool removed_ = false;
    bool finished_ = false;
    bool wantsStep_[StepCount] = {true, true, true};
    bool listedForStep_[StepCount] = {};
};

/// A component as the owner of subscriptions that end when it is next disabled, as those made in `onEnable` should:
///
///     scored.subscribe(whileEnabled(*this), &Hud::showScore);
///
/// `unsubscribe` with the component still ends them early.
template <class C>
struct WhileEnabled {
    C& component;
};
template <class C>
WhileEnabled<C> whileEnabled(C& component) {
    return {component};
}
template <class C>
C& deref(WhileEnabled<C> owner) {
    return owner.component;
}
template <class C>
const Tracked& subscriptionLifetime(WhileEnabled<C> owner) {
    return owner.component.enabledSpan();
}

} // namespace fb
