#pragma once

#include "engine/core/component.hpp"
#include "tuning/records.hpp"

namespace fb {

/// The game's side of the remote settings. It registers their defaults, and after the one fetch of a run copies them
/// into `AppConstants` and into its own records, where everything else reads them.
class FirebaseInitialize : public Component {
public:
    static inline Ref<FirebaseInitialize> Instance;

    /// Sends a bare event to Firebase, if the remote switch for such events is on. It never throws.
    static void LogEventGame(std::string_view evt);

    void SetDefValue();
    /// A faulty value leaves its own target as it was, and the rest is still copied.
    void GetRemoteData();

    LevelData levelList = default_records::virEvuv();
    LevelDataDedivErid levelDataBlock = default_records::dedivErid();
    LevelDataBullet LevelDataBulllet = default_records::veveviZorezi();
    LevelDataVuzuVaDodev LevelvuzuVadodev = default_records::vuzuVaDodev();
    LevelDataVozazErediz LevelvozazErediz = default_records::vudadAzaror();
    LevelDataZozevAduConfig LeveldataZozevAduConfig = default_records::zozevAdu();
    LevelDataZozevAduLocakConfig LeveldataZozevAdulocakConfig = default_records::zozevAduWithoutPack();
    SelectionHirarchy HirarchyList = default_records::hubOrder();
    SelectionHirarchyObjectOn HirarchyListObjectOn = default_records::hubVisibility();
    MetaEventsThreshold MetaEventsthreshold = default_records::revenueThresholds();

    /// ZORB's level lists, as numbers between commas. While one is empty, the mode plays its own.
    std::string levels_sequence_order_V102;
    std::string hard_level_numbers_V102;
    std::string levels_replay_sequence_V102;
    std::string auto_next_levels_V102;

    /// The lists' earlier form, which is still fetched but no longer played.
    std::string levels_sequence_order;
    std::string auto_next_levels;
    std::string levels_replay_sequence;
    std::string hard_level_numbers;

private:
    void awake() override;
    void start() override;

    static void SetInterTimerDelays();
    void copyRecords();
    void publishSequenceNames() const;
};

} // namespace fb
