#pragma once

#include "engine/core/event.hpp"
#include "engine/core/per_run.hpp"

#include <string>
#include <vector>

namespace fb {
class RewardedVideoAdCaller;
}

namespace fb::monetization {

/// The names under which analytics know three games' level orders.
struct SequenceNames {
    std::string dedivErid;
    std::string zozevAdu;
    std::string veveviZorezi;
};

/// What monetization asks of the game manager, which lives on the floor above and plugs in when it wakes.
struct ShellLink {
    /// A lock wants an advertisement: its placement, the lock, and the raw placement.
    Event<const std::string&, RewardedVideoAdCaller&, const std::string&> rewardRequested;
    /// The medium rectangle was hidden, and should be hidden once more a little later.
    Event<> hideMrecLater;
    /// A medium rectangle now stands in for the banner (`CanBigBannerShow`).
    Event<> bigBannerShown;
    /// A marked panel opened or closed (`CanPanalOn`).
    Event<bool> panelOpenChanged;

    /// The fetched switches are in `AppConstants` (`InitializedAbTest`). The hub's lists follow, visibility first.
    Event<> remoteSettingsArrived;
    Event<const std::vector<bool>&> hubVisibilityArrived;
    Event<const std::vector<int>&> hubOrderArrived;
    /// Raised on the hub's first frame, and again after the fetch.
    Event<const SequenceNames&> sequenceNamesChanged;

    /// `CanBannerShowOnSplesh` and `CanMrec`.
    std::function<bool()> isBannerHeldBack = [] { return false; };
    std::function<bool()> canShowMrec = [] { return false; };
};

inline PerRun<ShellLink> shellLink;

} // namespace fb::monetization
