/*
 * Keeps a per-run list of the enabled event systems in the order they were enabled, so the front
 * one is current; references that have gone empty are dropped before any read.
 */
#include "engine/ui/event_system.hpp"

#include "engine/core/per_run.hpp"

#include <algorithm>
#include <vector>

namespace fb {
namespace {

PerRun<std::vector<Ref<EventSystem>>> live;

} // namespace

Ref<EventSystem> EventSystem::current() {
    std::erase_if(*live, [](const Ref<EventSystem>& system) { return !system; });
    return live->empty() ? Ref<EventSystem>{} : live->front();
}

void EventSystem::onEnable() {
    live->push_back(*this);
}

void EventSystem::onDisable() {
    std::erase_if(*live, [this](const Ref<EventSystem>& system) { return system.get() == this || !system; });
}

} // namespace fb
