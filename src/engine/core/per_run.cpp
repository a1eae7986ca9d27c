#include "engine/core/per_run.hpp"

#include <mutex>
#include <vector>

namespace fb {
namespace {

struct Entry {
    void* state;
    void (*reset)(void*);
};

constinit std::mutex mutex;
constinit std::vector<Entry> entries;

std::optional<Entry> takeLatest() {
    const std::lock_guard lock(mutex);
    if (entries.empty()) return std::nullopt;
    const Entry latest = entries.back();
    entries.pop_back();
    return latest;
}

} // namespace

void detail::resetAtEndOfRun(void* state, void (*reset)(void*)) {
    const std::lock_guard lock(mutex);
    entries.push_back({state, reset});
}

void resetPerRunState() {
    // One at a time, because a destructor may bring other state back into use.
    while (const auto entry = takeLatest()) entry->reset(entry->state);
}

} // namespace fb
