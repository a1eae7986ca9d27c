#pragma once

#include "engine/core/ref.hpp"
#include "monetization/runtime/core/tickable.hpp"

#include <functional>
#include <utility>

/// Hands work to the main thread, where it runs at the runtime's next tick, in order of arrival.
namespace fb::ThreadDispatcher {

/// Any thread may call this. An action queued by a running action runs in the same tick; an empty one is skipped.
void Enqueue(std::function<void()> action);
monetization::ITickable& GetTickable();

} // namespace fb::ThreadDispatcher

namespace fb::monetization {

/// Turns a handler into one that a service may call from any thread: it queues the call, with copies of the arguments.
template <class Handler>
auto onMainThread(Handler handler) {
    return [handler = std::move(handler)](auto... arguments) {
        ThreadDispatcher::Enqueue([handler, ... arguments = std::move(arguments)] { handler(arguments...); });
    };
}

/// The same for a method, which is skipped if its target has gone by then.
template <class Target, class Method, class... Fixed>
auto onMainThread(Target& target, Method method, Fixed... fixed) {
    return onMainThread(callback(target, method, fixed...));
}

namespace AdjustThreadDispatcher {
void RunOnMainThread(std::function<void()> action);
}

} // namespace fb::monetization
