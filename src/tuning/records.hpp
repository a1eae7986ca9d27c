#pragma once

#include <string>
#include <vector>

// The lists that remote settings can replace. Field names are the JSON keys. A fetched list is not validated and may
// be short or empty, so check the bounds before indexing one.
namespace fb {

/// Position i of the player's progress plays the level numbered `Level[i]`.
struct LevelData {
    std::vector<int> Level;
};
using LevelDataVuzuVaDodev = LevelData;
using LevelDataVozazErediz = LevelData;

/// A level order with the name that analytics know it by.
struct NamedLevelData {
    std::string VarientName = "0";
    std::vector<int> Level;
};
using LevelDataDedivErid = NamedLevelData;
using LevelDataBullet = NamedLevelData;

/// Five stages of Zozev Adu, the last of them a boss.
struct LevelGroupZozevAdu {
    std::string LevelName;
    std::string Transition; ///< Shown once the boss is beaten, unless it is "none".
    std::vector<int> Levels;
    std::vector<int> TotalKnifeToHit;
};

struct LevelDataZozevAduConfig {
    std::string VariantName = "0";
    std::vector<LevelGroupZozevAdu> LevelGroups;
};
using LevelDataZozevAduLocakConfig = LevelDataZozevAduConfig;

/// The order of the hub's tiles.
struct SelectionHirarchy {
    std::vector<int> HirarchyIndux;
};

/// Which of the hub's tiles show.
struct SelectionHirarchyObjectOn {
    std::vector<bool> HirarchyIndux;
};

/// Lifetime revenues, in US dollars, that each send a campaign event.
struct MetaEventsThreshold {
    std::vector<double> Thresholds;
};

/// What the records hold until a fetch replaces them.
namespace default_records {

LevelData virEvuv();
LevelDataDedivErid dedivErid();
LevelDataBullet veveviZorezi();
LevelDataVuzuVaDodev vuzuVaDodev();
LevelDataVozazErediz vudadAzaror();
LevelDataZozevAduConfig zozevAdu();
/// The same stages, made only of the logs that ship outside the asset pack.
LevelDataZozevAduLocakConfig zozevAduWithoutPack();
SelectionHirarchy hubOrder();
SelectionHirarchyObjectOn hubVisibility();
MetaEventsThreshold revenueThresholds();

} // namespace default_records
} // namespace fb
