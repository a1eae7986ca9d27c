#pragma once

#include <string>

namespace fb::platform {

enum class AdKind { Interstitial, Rewarded, AppOpen, Banner, MRec };

/// What a mediation service tells about one advertisement.
struct AdInfo {
    std::string networkName;
    std::string adUnitId;
    double revenue = 0; ///< US dollars.
};

} // namespace fb::platform
