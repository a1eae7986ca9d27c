#pragma once

#include <optional>
#include <utility>

namespace fb {

namespace detail {
void resetAtEndOfRun(void* state, void (*reset)(void*));
}

/// State that lives from its first use until the application ends, and starts afresh at the next launch:
///
///     inline PerRun<int> livesLeft{3};     --*livesLeft;
///     inline PerRun<Event<>> levelWon;     levelWon->subscribe(*this, &Hud::celebrate);
///
/// A static `Ref` needs none of this, since its target dies with the application.
template <class T>
class PerRun {
public:
    constexpr PerRun() : create_([](PerRun& self) -> T& { return self.value_.emplace(); }) {}
    constexpr explicit PerRun(T initial)
        : initial_(std::move(initial)),
          create_([](PerRun& self) -> T& { return self.value_.emplace(*self.initial_); }) {}
    PerRun(const PerRun&) = delete;
    PerRun& operator=(const PerRun&) = delete;

    T* operator->() { return &**this; }
    T& operator*() {
        if (!value_) [[unlikely]] {
            T& created = create_(*this);
            detail::resetAtEndOfRun(this, [](void* self) { static_cast<PerRun*>(self)->value_.reset(); });
            return created;
        }
        return *value_;
    }

private:
    std::optional<T> value_;
    std::optional<T> initial_;
    T& (*create_)(PerRun&);
};

/// Ends every `PerRun`, the latest used first.
void resetPerRunState();

} // namespace fb
