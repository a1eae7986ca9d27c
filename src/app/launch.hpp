#pragma once

#include "engine/host/application.hpp"
#include "platform/local/local.hpp"

namespace fb::app {

/// Puts the floors together: the start-up of the whole collection on the stand-in services.
[[nodiscard]] LaunchOptions collection(const platform::local::Options& services);

/// Throws, naming the scenes that there are, unless the running application can open this one.
void requireScene(const std::string& name);

} // namespace fb::app
