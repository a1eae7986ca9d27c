/*
 * Keeps the quit request and the cover that suspends the game.
 */
#include "engine/core/lifecycle.hpp"

#include "engine/core/object.hpp"

namespace fb::lifecycle {
namespace {
PerRun<bool> quitWanted;
Ref<Object> currentCover;
} // namespace

void suspendUnder(Object& cover) {
    currentCover = cover;
}
Object* cover() {
    // Checked on every call, so a cover that is deactivated or doomed stops counting by itself.
    return currentCover && currentCover->isActive() && !currentCover->isDoomed() ? currentCover.get() : nullptr;
}

void requestQuit() {
    *quitWanted = true;
}
bool quitRequested() {
    return *quitWanted;
}

} // namespace fb::lifecycle
