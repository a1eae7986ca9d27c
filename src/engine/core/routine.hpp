#pragma once

#include "engine/core/ref.hpp"

#include <coroutine>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace fb {

class Component;

namespace detail {
template <class T>
concept TrackedType = requires { sizeof(T); } && std::is_base_of_v<Tracked, std::remove_cv_t<T>>;
/// A component's own type says so, which keeps this header free of the component's.
template <class T>
concept ComponentType = TrackedType<T> && requires { typename T::OwnsItsRoutines; };
/// A tracked thing cannot be copied, so a routine that is handed one holds a reference or a pointer to it.
template <class T>
concept BareHold = TrackedType<T> ||
                   (std::is_pointer_v<std::remove_cv_t<T>> && TrackedType<std::remove_pointer_t<std::remove_cv_t<T>>>);
} // namespace detail

/// A timed sequence, written as a coroutine. `Component::run` starts one, and another routine can await it:
///
///     Routine Door::openAndShut() {
///         co_await swing(90);
///         co_await seconds(2);
///         co_await swing(0);
///     }
///
/// Take parameters by value and keep objects in a `Ref` across a wait. A lambda's captures do not survive a wait,
/// so a routine is a function or a method.
///
/// A method's routine is its component's own, and runs on that component's task alone (`run` of the same
/// component, or awaited by another routine of it), so that its `this` lives as long as the task. Starting or
/// awaiting it anywhere else is reported as a fault, and so is a routine that is handed a tracked thing (an object
/// or a component) by reference or pointer rather than by `Ref`. References to anything else are not seen.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        promise_type() = default;
        /// Sees the routine's arguments, and for a method the object first.
        template <class First, class... Rest>
        explicit promise_type(First& first, Rest&...)
            : owner(ownerOf(first)),
              holdsBareReference((detail::BareHold<First> && !detail::ComponentType<First>) ||
                                 (detail::BareHold<Rest> || ...)) {}

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
                return self.promise().caller;
            }
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;
        /// The component whose method this is, if it is one.
        const Component* owner = nullptr;
        bool holdsBareReference = false;

    private:
        template <class First>
        static const Component* ownerOf(First& first) {
            if constexpr (detail::ComponentType<First>) {
                return &first;
            } else {
                return nullptr;
            }
        }
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller);
    void await_resume() const;

private:
    friend class Task;
    explicit Routine(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

    std::coroutine_handle<promise_type> frame_;
};

/// What a routine can wait for. Waits that end in one frame resume by due time, then in the order they began.
struct [[nodiscard]] Wait {
    enum class Kind { GameTime, RealTime, Condition, OtherTask, EndOfFrame, PhysicsStep };

    Kind kind = Kind::GameTime;
    double due = 0;
    std::function<bool()> condition;

    bool await_ready() const { return condition && condition(); }
    void await_suspend(std::coroutine_handle<> routine);
    void await_resume() const {}
};

/// Game time. Even a wait of 0 s lasts until the next frame.
Wait seconds(float duration);
Wait realSeconds(float duration);
Wait nextFrame();
/// After this frame is drawn.
Wait endOfFrame();
/// After the next physics step and its contacts.
Wait physicsStep();
/// Tested at once, and then once a frame.
Wait until(std::function<bool()> condition);

class Task;

/// A started routine or a delayed call. Awaiting it resumes in the frame in which it ends.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(Ref<Task> task) : task_(task) {}

    bool running() const { return static_cast<bool>(task_); }
    /// A routine that stops itself runs on to its next wait. Stopping what has ended does nothing.
    void stop();
    Wait operator co_await() const;

private:
    Ref<Task> task_;
};

} // namespace fb
