#pragma once

#include "engine/core/log.hpp"
#include "engine/core/ref.hpp"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <iterator>
#include <limits>
#include <utility>

namespace fb {

using Action = std::function<void()>;

/// What a subscription lives as long as: its owner, unless the owner says otherwise (see `whileEnabled`).
template <class Owner>
const Tracked& subscriptionLifetime(Owner& owner) {
    return deref(owner);
}

/// An ordered list of listeners. A subscription ends with its owner, and a listener may ignore the arguments:
///
///     scored.subscribe(hud, &Hud::showScore);
///     scored.subscribe(hud, &Hud::flash, kit::amber);
///     scored.subscribe(*this, [this](int points) { total += points; });
///     scored.subscribe(*this, [this](Color colour, int points) { ... }, kit::amber);
///     scored(10);
template <class... Args>
class Event {
public:
    Event() = default;
    /// A copy holds the listeners of the moment, and none of the calls in progress.
    Event(const Event& other) {
        std::ranges::remove_copy_if(other.subscriptions_, std::back_inserter(subscriptions_), dropped);
    }
    Event(Event&& other) noexcept : subscriptions_(std::move(other.subscriptions_)) {}
    Event& operator=(Event other) noexcept {
        endCalls();
        subscriptions_ = std::move(other.subscriptions_);
        return *this;
    }
    ~Event() { endCalls(); }

    /// Fixed arguments come first, ahead of the event's own.
    template <class Owner, class Listener, class... Fixed>
    void subscribe(Owner&& owner, Listener listener, Fixed... fixed) {
        const Tracked& lifetime = subscriptionLifetime(owner);
        const Tracked& subscriber = deref(owner);
        if constexpr (std::is_member_function_pointer_v<Listener>) {
            add({callback(owner, listener, std::move(fixed)...), lifetime, &subscriber, true});
        } else {
            add({adapt(std::move(listener), std::move(fixed)...), lifetime, &subscriber, true});
        }
    }

    /// Subscribes for as long as the event lives, so the listener must capture only values and handles.
    template <class Listener>
    void subscribe(Listener listener) {
        add({adapt(std::move(listener)), nullptr, nullptr, false});
    }

    void unsubscribe(const Tracked& owner) {
        dropWhere([&](const Subscription& entry) { return entry.subscriber == &owner; });
    }
    void clear() {
        dropWhere([](const Subscription&) { return true; });
    }
    bool empty() const {
        return std::ranges::all_of(subscriptions_, [](const auto& entry) { return dropped(entry); });
    }

    /// Calls those who were listening when the call began. A listener may subscribe and unsubscribe meanwhile, and may
    /// even end the event.
    void operator()(Args... args) const {
        Raise raise{.outer = raising_, .serial = ++raises_};
        raising_ = &raise;
        for (std::size_t i = 0, count = subscriptions_.size(); i < count && !raise.gone; ++i) {
            const Subscription& entry = subscriptions_[i];
            if (!ended(entry) && entry.droppedAt >= raise.serial) {
                guarded("event listener", [&] { entry.call(args...); });
            }
        }
        if (raise.gone) return;
        raising_ = raise.outer;
        if (!raising_) std::erase_if(subscriptions_, dropped);
    }

private:
    static constexpr std::uint64_t kept = std::numeric_limits<std::uint64_t>::max();

    struct Subscription {
        std::function<void(Args...)> call;
        Ref<const Tracked> owner;
        /// Whom `unsubscribe` looks for: the owner, or the component behind a lifetime of its own.
        const Tracked* subscriber;
        bool owned;
        /// A call that began before the subscription was dropped still reaches it.
        std::uint64_t droppedAt = kept;
    };

    /// One call in progress. Calls nest when a listener raises the event again.
    struct Raise {
        Raise* outer;
        std::uint64_t serial;
        bool gone = false;
    };

    /// Tells the calls in progress to stop, since the listeners that they were going through are gone.
    void endCalls() {
        for (Raise* raise = std::exchange(raising_, nullptr); raise; raise = raise->outer) raise->gone = true;
    }

    static bool ended(const Subscription& entry) { return entry.owned && !entry.owner; }
    static bool dropped(const Subscription& entry) { return ended(entry) || entry.droppedAt != kept; }

    template <class Listener, class... Fixed>
    static std::function<void(Args...)> adapt(Listener listener, Fixed... fixed) {
        if constexpr (sizeof...(Fixed) == 0 && std::is_invocable_v<Listener&, Args...>) {
            return listener;
        } else if constexpr (std::is_invocable_v<Listener&, const Fixed&..., Args...>) {
            return [listener = std::move(listener), ... fixed = std::move(fixed)](Args... args) mutable {
                listener(fixed..., args...);
            };
        } else {
            return
                [listener = std::move(listener), ... fixed = std::move(fixed)](Args...) mutable { listener(fixed...); };
        }
    }

    /// Entries are only marked while a call is in progress, so that the one being called stays where it is.
    template <class Choose>
    void dropWhere(Choose chosen) {
        if (!raising_) {
            std::erase_if(subscriptions_, chosen);
            return;
        }
        for (Subscription& entry : subscriptions_) {
            if (chosen(entry) && entry.droppedAt == kept) entry.droppedAt = raises_;
        }
    }

    void add(Subscription subscription) {
        if (!raising_) std::erase_if(subscriptions_, ended);
        subscriptions_.push_back(std::move(subscription));
    }

    // A deque keeps its entries in place as it grows, so a listener may subscribe while it is being called.
    mutable std::deque<Subscription> subscriptions_;
    mutable Raise* raising_ = nullptr;
    mutable std::uint64_t raises_ = 0;
};

} // namespace fb
