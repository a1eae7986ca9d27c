#pragma once

#include "engine/core/log.hpp"
#include "engine/core/ref.hpp"

#include <algorithm>
#include <functional>
#include <vector>

namespace fb {

using Action = std::function<void()>;

/// An ordered list of listeners. A subscription ends with its owner, and a listener may ignore the arguments:
///
///     scored.subscribe(hud, &Hud::showScore);
///     scored.subscribe(hud, &Hud::flash, kit::amber);
///     scored.subscribe(*this, [this](int points) { total += points; });
///     scored(10);
template <class... Args>
class Event {
public:
    template <class Owner, class Listener, class... Fixed>
    void subscribe(Owner&& owner, Listener listener, Fixed... fixed) {
        const Ref<const Tracked> tracked = deref(owner);
        if constexpr (std::is_member_function_pointer_v<Listener>) {
            add({callback(owner, listener, fixed...), tracked, true});
        } else {
            add({adapt(std::move(listener), fixed...), tracked, true});
        }
    }

    /// Subscribes for as long as the event lives, so the listener must capture only values and handles.
    template <class Listener>
    void subscribe(Listener listener) {
        add({adapt(std::move(listener)), nullptr, false});
    }

    void unsubscribe(const Tracked& owner) {
        std::erase_if(subscriptions_, [&](const Subscription& entry) { return entry.owner.get() == &owner; });
    }
    void clear() { subscriptions_.clear(); }
    bool empty() const { return std::all_of(subscriptions_.begin(), subscriptions_.end(), ended); }

    /// Calls those who were listening when the call began.
    void operator()(Args... args) const {
        const std::vector<Subscription> snapshot = subscriptions_;
        for (const Subscription& entry : snapshot) {
            if (!ended(entry)) guarded("event listener", [&] { entry.call(args...); });
        }
    }

private:
    struct Subscription {
        std::function<void(Args...)> call;
        Ref<const Tracked> owner;
        bool owned;
    };

    static bool ended(const Subscription& entry) { return entry.owned && !entry.owner; }

    template <class Listener>
    static std::function<void(Args...)> adapt(Listener listener) {
        if constexpr (std::is_invocable_v<Listener&, Args...>) {
            return listener;
        } else {
            return [listener = std::move(listener)](Args...) mutable { listener(); };
        }
    }

    void add(Subscription subscription) {
        std::erase_if(subscriptions_, ended);
        subscriptions_.push_back(std::move(subscription));
    }

    std::vector<Subscription> subscriptions_;
};

} // namespace fb
