#pragma once

#include "monetization/runtime/core/tickable.hpp"

#include <functional>
#include <string>

/// Actions that run once after some seconds of real time. They cannot be cancelled. Main thread only.
namespace fb::monetization::DelayedActionManager {

/// Of several that come due in one frame, the newest runs first. An action without a name is not logged.
void Add(std::function<void()> action, float delay, std::string actionName = {});
ITickable& GetTickable();

} // namespace fb::monetization::DelayedActionManager
