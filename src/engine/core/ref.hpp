#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

namespace fb {

namespace detail {
/// One counter for each slot that a `Tracked` can occupy. It goes up when the occupant dies.
inline constinit std::vector<std::uint32_t> generations;
[[noreturn]] void throwEmptyRef();

/// Naming the ignored arguments keeps the compiler from checking this call for a method that does take them.
template <class... Ignored, class Target, class Method, class... Fixed>
void callIgnoring(Target& target, Method method, const Fixed&... fixed) {
    (target.*method)(fixed...);
}
} // namespace detail

/// The base of anything that a `Ref` can point at. Tracked things live and die on the main thread.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

protected:
    Tracked();
    ~Tracked();

    /// Empties every `Ref` to this, now and for good, ahead of its destructor.
    void expire();

private:
    template <class T>
    friend class Ref;

    std::uint32_t slot_;
    std::uint32_t generation_;
};

/// A handle that reads as empty once its target is gone. It owns nothing, and copies like a pointer.
/// Reaching through an empty handle throws.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}
    Ref(T* target) : target_(target) {
        if (!target) return;
        const Tracked& tracked = *target;
        slot_ = tracked.slot_;
        generation_ = tracked.generation_;
    }
    template <class Derived>
        requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>)
    Ref(const Ref<Derived>& other) : Ref(other.get()) {}

    T* get() const { return target_ && detail::generations[slot_] == generation_ ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = get();
        if (!target) detail::throwEmptyRef();
        return *target;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

private:
    T* target_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

/// The thing itself, whether it is given by reference, pointer or handle.
template <class T>
T& deref(T& target) {
    return target; // NOLINT(bugprone-return-const-ref-from-parameter): a temporary is taken by the deleted form below
}
/// A temporary would be gone before the reference to it is used.
template <class T>
void deref(const T&& target) = delete;
template <class T>
T& deref(T* target) {
    return *Ref<T>(target);
}
template <class T>
T& deref(Ref<T> target) {
    return *target;
}

/// A callback that calls a method, with any fixed leading arguments, for as long as its target lives.
template <class Target, class Method, class... Fixed>
    requires std::is_member_function_pointer_v<Method>
auto callback(Target&& target, Method method, Fixed... fixed) {
    return [self = Ref(&deref(target)), method, ... fixed = std::move(fixed)](auto&&... given) {
        if (!self) return;
        if constexpr (std::is_invocable_v<Method, decltype(*self), const Fixed&..., decltype(given)...>) {
            ((*self).*method)(fixed..., given...);
        } else {
            detail::callIgnoring<decltype(given)...>(*self, method, fixed...);
        }
    };
}

} // namespace fb
