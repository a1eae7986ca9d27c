#pragma once

#include "engine/core/object.hpp"

namespace fb {

/// For the `awake` of a manager that lasts for the whole run. The first becomes the instance and outlives its scene;
/// a later one destroys its own object, and gets false.
template <class Manager>
bool keepFirst(Ref<Manager>& instance, Manager& candidate) {
    if (instance && instance.get() != &candidate) {
        candidate.object().destroy();
        return false;
    }
    instance = candidate;
    candidate.object().makePersistent();
    return true;
}

} // namespace fb
