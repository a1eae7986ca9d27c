/*
 * Gives each tracked object a slot and that slot's current generation, so that a handle with an
 * older generation reads as empty even after the slot is reused.
 */
#include "engine/core/ref.hpp"

#include <stdexcept>

namespace fb {
namespace {

std::vector<std::uint32_t>& freeSlots() {
    static std::vector<std::uint32_t> slots;
    return slots;
}

} // namespace

void detail::throwEmptyRef() {
    throw std::logic_error("use of an empty handle");
}

Tracked::Tracked() {
    auto& free = freeSlots();
    if (free.empty()) {
        slot_ = static_cast<std::uint32_t>(detail::generations.size());
        detail::generations.push_back(0);
    } else {
        slot_ = free.back();
        free.pop_back();
    }
    generation_ = detail::generations[slot_];
}

Tracked::~Tracked() {
    expire();
    freeSlots().push_back(slot_);
}

void Tracked::expire() {
    // Set rather than incremented, so an early expire() and the destructor together count once: 4
    // becomes 5 both times.
    detail::generations[slot_] = generation_ + 1;
}

} // namespace fb
