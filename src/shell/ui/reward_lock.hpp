#pragma once

#include "engine/core/object.hpp"
#include "shell/forward.hpp"

namespace fb {

struct RewardLockOptions {
    /// The stored key, which becomes the name of the button's object and must be unique in the whole program.
    /// If left empty, the object keeps its name.
    std::string key;
    /// The placement as the advertising services know it, and as tracking does.
    std::string placement;
    std::string raw;
    /// The unlock is not stored, so the lock is back on the next visit.
    bool once = false;
    /// The width of the video badge on the button's top right corner; 0 for a button that shows its own.
    float badgeSize = 76;
};

/// Locks a button behind a rewarded advertisement. A press runs the advertisement, and the reward unlocks the button
/// and clicks it. Call it once the button has its other children, so that the lock lies on top.
RewardedVideoAdCaller& addRewardLock(Button& button, const RewardLockOptions& options = {});

} // namespace fb
