#pragma once

#include "engine/core/per_run.hpp"
#include "monetization/runtime/ads/ad_types.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace fb {

namespace platform {
struct AdInfo;
}

/// The points at which levels and impressions could be reported for attribution, and notes on what is being played.
/// Every hook is empty in this build; only the placement reaches the attribution service.
struct AdjustTracking {
    int Game_id = 0;
    std::string game_type;
    int RewardCount = 0;
    int PlayOnCount = 0;
    int Level = 0;
    /// The raw placement of the last request for an advertisement, which `notePlacement` writes.
    std::string Ad_placement;
    int Undo_count = 0;

    /// Keeps the raw placement of the advertisement about to be asked for, and tells the attribution service.
    void notePlacement(std::string raw);

    void LevelStartEvent() {}
    void LevelFinishedSuccessEventResonwin(int /*attempts*/) {}
    void LevelFinishedSuccessEventWithreason(int /*attempts*/, std::string_view /*reason*/) {}
    void LevelFinishedExitWithreason(int /*attempts*/, std::string_view /*reason*/) {}
    void LevelFinishedFailEvent(int /*attempts*/, std::string_view /*reason*/) {}
    void LevelFinishedToyEvent() {}
    void AdImpressionAppLovin(const platform::AdInfo&, AdFormat) {}
    void AdImpressionAdomb(std::int64_t /*micros*/, AdFormat, std::string_view /*adUnit*/) {}
};

/// Used as `AdjustTrackingManager->LevelStartEvent()`.
inline PerRun<AdjustTracking> AdjustTrackingManager;

} // namespace fb
