/*
 * Keeps the raw ad placement, then passes the stored copy to the attribution service.
 */
#include "monetization/app/adjust_tracking_manager.hpp"

#include "platform/analytics.hpp"

namespace fb {

void AdjustTracking::notePlacement(std::string raw) {
    Ad_placement = std::move(raw);
    platform::adjust().notePlacement(Ad_placement);
}

} // namespace fb
