/*
 * Registers default settings and later copies the remote ones into the running game. SetDefValue
 * stores the defaults by key; GetRemoteData reads the keys back, first the constants, then the
 * texts in textKeys, then the JSON records, and informs the shell and the ad timer on the way. A
 * record is replaced as a whole or not at all, so a text that cannot be used leaves the values
 * already held.
 */
#include "monetization/app/firebase_initialize.hpp"

#include "engine/core/persistent.hpp"
#include "monetization/app/ads_timer.hpp"
#include "monetization/app/record_json.hpp"
#include "monetization/app/remote_keys.hpp"
#include "monetization/app/services.hpp"
#include "monetization/app/shell_link.hpp"
#include "monetization/runtime/analytics/analytics_manager.hpp"
#include "monetization/runtime/analytics/networks.hpp"
#include "monetization/runtime/analytics/revenue_campaigns.hpp"
#include "platform/firebase.hpp"
#include "tuning/app_constants.hpp"

namespace fb {
namespace {

using namespace monetization;
namespace Remote = MonetizationServices::Remote;

constexpr const char* virEvuvKey = "LevelsOrder";
constexpr const char* dedivEridKey = "LevelsOrderdedivErid19";
constexpr const char* veveviZoreziKey = "LevelsorderBulletV022";
constexpr const char* vuzuVaDodevKey = "LevelsOrderVuzuVaDodev";
constexpr const char* vudadAzarorKey = "LevelsOrderVozazErediz";
constexpr const char* zozevAduKey = "LevelsOrderZozevAdu";
constexpr const char* hubOrderKey = "HirarchyOrderNewBuild13";
constexpr const char* hubVisibilityKey = "HirarchyObejctOn";
constexpr const char* thresholdsKey = "MetaThresholds";
constexpr const char* fetchMarkerKey = "FirebaseValueFatch";

constexpr const char* earlierOrder =
    "0,1,71,5,39,4,12,24,18,8,64,13,35,36,14,22,19,11,26,29,47,15,58,16,72,6,62,70,69,31,56,54,66,20,33,25,21,74,"
    "28,46,53,61,50,44,57,67,55,45,7,49,40,48,42,43,41,68,63,51,17,23,65,38,60,34,59,27,30,9,52,3,10,2,32,37,73";
// Serves as the default of two keys, levels_replay_sequence and hard_level_numbers, so an edit
// changes both.
constexpr const char* earlierFlags = "1,1,1,0,0,1,1,1,0,1,0,0,0,0,0,1,0,0,0,0,0,1,0,1,0,0,0,0,0,0,0,0,0,0,0,1,1,0,"
                                     "0,1,1,1,1,1,1,1,1,0,1,0,1,1,1,0,1,1,1,1,1,0,0,0,0,0,1,1,0,1,1,1,1,0,1,1,0";
constexpr const char* earlierAutoNext = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
                                        "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";

// Ties a remote key to the field that receives its text. The two names are independent, so
// renaming the field does not alter which key is read.
struct TextKey {
    const char* name;
    std::string FirebaseInitialize::* field;
    const char* defaultText = "";
};

// SetDefValue and GetRemoteData both walk this table, so a new row gets its default and its copy
// without further code.
constexpr TextKey textKeys[]{
    {"levels_sequence_order_V022", &FirebaseInitialize::levels_sequence_order_V102},
    {"hard_level_numbers_V102", &FirebaseInitialize::hard_level_numbers_V102},
    {"levels_replay_sequence_V102", &FirebaseInitialize::levels_replay_sequence_V102},
    {"auto_next_levels_V102", &FirebaseInitialize::auto_next_levels_V102},
    {"levels_sequence_order", &FirebaseInitialize::levels_sequence_order, earlierOrder},
    {"auto_next_levels", &FirebaseInitialize::auto_next_levels, earlierAutoNext},
    {"levels_replay_sequence", &FirebaseInitialize::levels_replay_sequence, earlierFlags},
    {"hard_level_numbers", &FirebaseInitialize::hard_level_numbers, earlierFlags},
};

/// Replaces a record with the one under a key, unless that text is empty or faulty. Tells whether it did.
template <class Record>
bool replaceFromRemote(const char* key, Record& record) {
    const auto text = Remote::GetRemoteValue<std::string>(key);
    if (text.empty()) return false;
    try {
        // Reading goes into a fresh record, and the held one is overwritten only after read has
        // returned. A text that fails halfway therefore cannot leave a mix of old and new fields.
        Record fetched;
        read(JsonRecord::parse(text, key), fetched);
        record = std::move(fetched);
        return true;
    } catch (const std::invalid_argument& error) {
        // Only std::invalid_argument ends here; an exception of another type would leave through
        // copyRecords and GetRemoteData and skip their remaining steps.
        log::error("{}", error.what());
        return false;
    }
}

void GetLevelsFromRemoteDedivErid(FirebaseInitialize& game) {
    replaceFromRemote(dedivEridKey, game.levelDataBlock);
}

void GetLevelsFromRemote(FirebaseInitialize& game) {
    replaceFromRemote(virEvuvKey, game.levelList);
}

void GetLevelsBulletFromRemote(FirebaseInitialize& game) {
    replaceFromRemote(veveviZoreziKey, game.LevelDataBulllet);
}

void GetLevelsVuzuVaDodevFromRemote(FirebaseInitialize& game) {
    replaceFromRemote(vuzuVaDodevKey, game.LevelvuzuVadodev);
}

void GetLevelsVozazEredizFromRemote(FirebaseInitialize& game) {
    replaceFromRemote(vudadAzarorKey, game.LevelvozazErediz);
}

void GetLevelsFromRemoteZozevAdu(FirebaseInitialize& game) {
    replaceFromRemote(zozevAduKey, game.LeveldataZozevAduConfig);
}

void GetHirarchyFromRemoteObejctOn(FirebaseInitialize& game) {
    // The shell is called only when a new list was really read, so a failed read cannot pass the
    // old list off as news.
    if (!replaceFromRemote(hubVisibilityKey, game.HirarchyListObjectOn)) return;
    shellLink->hubVisibilityArrived(game.HirarchyListObjectOn.HirarchyIndux);
}

void GetHirarchyFromRemote(FirebaseInitialize& game) {
    if (!replaceFromRemote(hubOrderKey, game.HirarchyList)) return;
    shellLink->hubOrderArrived(game.HirarchyList.HirarchyIndux);
}

void GetMetaEventsThresholds(FirebaseInitialize& game) {
    if (!replaceFromRemote(thresholdsKey, game.MetaEventsthreshold)) return;
    // start initialises the campaigns with the thresholds held at that point; this repeats it with
    // the remote ones.
    MetaCampaignEvents::Initialize(game.MetaEventsthreshold.Thresholds);
}

} // namespace

void FirebaseInitialize::awake() {
    keepFirst(Instance, *this);
}

void FirebaseInitialize::start() {
    if (isDoomed()) return;
    MetaCampaignEvents::Initialize(MetaEventsthreshold.Thresholds);
    publishSequenceNames();
    // The ZORB lists come only from the fetch, which cannot have ended before the hub's first frame.
    for (std::string* list : {&levels_sequence_order_V102, &hard_level_numbers_V102, &levels_replay_sequence_V102,
                              &auto_next_levels_V102}) {
        list->clear();
    }
}

void FirebaseInitialize::LogEventGame(std::string_view evt) {
    if (!AppConstants->CanFirebaseInGameEventOn) return;
    try {
        // Events that come before the Firebase network is initialised are dropped, not queued.
        if (AnalyticsManager::IsNetworkInitialized<FirebaseAnalyticsNetwork>()) {
            platform::firebaseAnalytics().logEvent(evt, {});
        }
    } catch (const std::exception&) { // NOLINT(bugprone-empty-catch): a lost event is not worth disturbing play for.
    }
}

void FirebaseInitialize::SetDefValue() {
    registerConstantDefaults();
    for (const TextKey& key : textKeys) Remote::AddOrUpdateValue(key.name, key.defaultText);
    // The records are stored as JSON because replaceFromRemote parses the text under a key in the
    // same way, whether it is a default or a fetched one.
    Remote::AddOrUpdateValue(virEvuvKey, toJson(default_records::virEvuv()));
    Remote::AddOrUpdateValue(dedivEridKey, toJson(default_records::dedivErid()));
    Remote::AddOrUpdateValue(veveviZoreziKey, toJson(default_records::veveviZorezi()));
    Remote::AddOrUpdateValue(vuzuVaDodevKey, toJson(default_records::vuzuVaDodev()));
    Remote::AddOrUpdateValue(vudadAzarorKey, toJson(default_records::vudadAzaror()));
    Remote::AddOrUpdateValue(zozevAduKey, "");
    Remote::AddOrUpdateValue(hubOrderKey, toJson(default_records::hubOrder()));
    Remote::AddOrUpdateValue(hubVisibilityKey, toJson(default_records::hubVisibility()));
    Remote::AddOrUpdateValue(thresholdsKey, toJson(default_records::revenueThresholds()));
    Remote::AddOrUpdateValue(fetchMarkerKey, 0);
    log::info("Zentil_SetDefValue");
}

void FirebaseInitialize::GetRemoteData() {
    // The constants come first because SetInterTimerDelays below builds the delays from
    // AppConstants; in the reverse order the timers would run on the earlier values.
    copyRemoteConstants();
    for (const TextKey& key : textKeys) this->*key.field = Remote::GetRemoteValue<std::string>(key.name);
    const int marker = Remote::GetRemoteValue<int>(fetchMarkerKey);

    SetInterTimerDelays();
    shellLink->remoteSettingsArrived();
    copyRecords();
    // Must follow copyRecords, which may have replaced the records whose variant names are
    // published.
    publishSequenceNames();

    log::info("Zentil_FireBaseValueRecieved");
    // A marker of 3 sends the parts FirebaseFetchConfigs_ and 3, so the event shows which value
    // was read.
    MonetizationServices::Analytics::SendEvent(AnalyticsType::Extras,
                                               {"FirebaseFetchConfigs_", std::to_string(marker)});
}

void FirebaseInitialize::SetInterTimerDelays() {
    // The delays must be set before the deadlines are armed, since arming adds the stored delays
    // to the present time. The call restarts the wait of each game that has delays, and games with
    // a separate first-ad delay go back to waiting for that one.
    AdsTimerAndCallBack::Instance->SetInterstitialDelayForAllGame();
    AdsTimerAndCallBack::Instance->ExtendInterstitialTimeForAll();
}

// The getters do not depend on each other: one that finds an empty or faulty text keeps its old
// record and the next still runs.
void FirebaseInitialize::copyRecords() {
    GetLevelsFromRemoteDedivErid(*this);
    GetLevelsFromRemote(*this);
    GetHirarchyFromRemoteObejctOn(*this);
    GetHirarchyFromRemote(*this);
    GetMetaEventsThresholds(*this);
    GetLevelsBulletFromRemote(*this);
    GetLevelsVuzuVaDodevFromRemote(*this);
    GetLevelsVozazEredizFromRemote(*this);
    GetLevelsFromRemoteZozevAdu(*this);
}

// A variant name of B is published as SequenceB. start calls this with the names held at first,
// and GetRemoteData calls it again once the records are copied.
void FirebaseInitialize::publishSequenceNames() const {
    shellLink->sequenceNamesChanged({.dedivErid = "Sequence" + levelDataBlock.VarientName,
                                     .zozevAdu = "Sequence" + LeveldataZozevAduConfig.VariantName,
                                     .veveviZorezi = "Sequence" + LevelDataBulllet.VarientName});
}

} // namespace fb
