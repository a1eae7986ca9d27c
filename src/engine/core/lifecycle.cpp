#include "engine/core/lifecycle.hpp"

namespace fb::lifecycle {
namespace {
PerRun<bool> quitWanted;
}

void requestQuit() {
    *quitWanted = true;
}
bool quitRequested() {
    return *quitWanted;
}

} // namespace fb::lifecycle
