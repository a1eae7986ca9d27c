/*
 * Checks what fetched remote values change in the constants, the records and the hub, and how
 * events and ad revenue reach the analytics services. Remote values are put in the scenario before
 * launch(), and waiting afterwards lets the fetch arrive. The reports are compared as text from
 * the journal. Totals and sent thresholds live in the settings, so they carry over from one launch
 * to the next within a test.
 */
#include "monetization/app/shell_link.hpp"
#include "monetization/monetization_test.hpp"
#include "monetization/runtime/analytics/analytics_manager.hpp"
#include "monetization/runtime/core/configuration.hpp"
#include "monetization/runtime/remote/remote_config_manager.hpp"

#include <locale>

namespace fb {
namespace {

using namespace monetization;
using RemoteSettings = MonetizationTest;
using Analytics = MonetizationTest;

/// Makes the program's locale write decimal commas, as many devices do, for as long as it lives.
class DecimalCommaLocale {
public:
    // Setting the global locale returns the one before it, which is kept for the destructor. The
    // new locale owns the facet, so nothing here deletes it.
    DecimalCommaLocale() : previous(std::locale::global(std::locale(std::locale::classic(), new Comma))) {}
    ~DecimalCommaLocale() { std::locale::global(previous); }
    DecimalCommaLocale(const DecimalCommaLocale&) = delete;
    DecimalCommaLocale& operator=(const DecimalCommaLocale&) = delete;

private:
    struct Comma : std::numpunct<char> {
        // Only the decimal sign differs from the classic locale: a stream using it writes 1.25 as
        // 1,25.
        char do_decimal_point() const override { return ','; }
    };
    std::locale previous;
};

// Stands for one rewarded impression, so calling it with 0 still raises the impression counts.
void earn(double dollars) {
    AnalyticsManager::ReportAdRevenue({.AdFormat = AdFormat::Rewarded, .Platform = "AppLovin", .Revenue = dollars});
}

TEST_F(RemoteSettings, FetchedValuesReachTheConstantsTheRecordsAndTheHubOnce) {
    // Doubled answers put the "once" to the test: each notice below may be heard a single time.
    scenario.set("answers", "twice");
    scenario.setRemote("InterTimeSelection", "90");
    scenario.setRemote("CanSelectionIcanHirarchyChange", "true");
    // The inner quotes belong to the value, which is a JSON string; the record holds 3,2,1 without
    // them.
    scenario.setRemote("levels_sequence_order_V022", R"("3,2,1")");
    scenario.setRemote("LevelsOrder", R"({"Level":[3,1,2]})");
    // JSON wrapped in a JSON string has to be unwrapped twice. Its 7 ends up in the name
    // Sequence7.
    scenario.setRemote("LevelsorderBulletV022", R"("{\"VarientName\":\"7\"}")");
    scenario.setRemote("LevelsOrderZozevAdu", R"({"LevelGroups":[{"Levels":[4],"Transition":"none"}]})");
    scenario.setRemote("FirebaseValueFatch", "7");
    launch();
    Lines heard;
    // Subscribed after the launch but before any waiting, since the fetch delivers its values in
    // the frames that follow.
    shellLink->remoteSettingsArrived.subscribe([&] { heard.push_back("switches"); });
    shellLink->hubOrderArrived.subscribe([&] { heard.push_back("order"); });
    shellLink->hubVisibilityArrived.subscribe([&] { heard.push_back("visibility"); });
    shellLink->sequenceNamesChanged.subscribe([&](const SequenceNames& names) { heard.push_back(names.veveviZorezi); });
    wait(1);

    const FirebaseInitialize& records = *FirebaseInitialize::Instance;
    EXPECT_THAT(heard, ElementsAre("switches", "visibility", "order", "Sequence7"));
    EXPECT_EQ(AppConstants->NextInterstitialDelaySelection, 90);
    // No remote value is set for this one. A successful fetch alone moves it to 10, while it stays
    // at 5000 when the fetch fails.
    EXPECT_EQ(AppConstants->changeThemeThresholdEasy, 10);
    EXPECT_FALSE(AppConstants->CanSelectionIcanHirarchyChange);
    EXPECT_EQ(records.levels_sequence_order_V102, "3,2,1");
    EXPECT_THAT(records.levelList.Level, ElementsAre(3, 1, 2));
    EXPECT_THAT(records.LevelDataBulllet.Level, IsEmpty());
    EXPECT_THAT(records.LeveldataZozevAduConfig.LevelGroups.at(0).Levels, ElementsAre(4));
    // Not fetched either, so the record keeps its built-in list.
    EXPECT_EQ(records.levelDataBlock.Level.at(6), 201);
    EXPECT_EQ(records.HirarchyListObjectOn.HirarchyIndux, default_records::hubVisibility().HirarchyIndux);
    EXPECT_THAT(events("appmetrica"), Contains(R"(Extras {"FirebaseFetchConfigs_":"7"})").Times(1));
}

TEST_F(RemoteSettings, AFaultyValueSpoilsNothingElse) {
    scenario.setRemote("ScrollYValue", R"("far")");
    scenario.setRemote("revenue_maxValue", R"("lots")");
    // Well formed but too large for a 32-bit integer, whose limit is 2147483647, so the constant
    // keeps its 25.
    scenario.setRemote("Snooker", "99999999999");
    scenario.setRemote("ShowEasyLevels", R"("perhaps")");
    scenario.setRemote("LevelsOrder", R"("{broken")");
    // One wrong element discards the whole list: the record keeps its 30 built-in levels and does
    // not take the 1.
    scenario.setRemote("LevelsOrderVuzuVaDodev", R"({"Level":[1,"two"]})");
    scenario.setRemote("AdsSettings540", R"("not JSON")");
    // A good value after the faulty ones shows that reading goes on past them.
    scenario.setRemote("LevelsOrderVozazErediz", R"({"Level":[9]})");
    launch();
    wait(1);

    EXPECT_EQ(AppConstants->ScrollYValue, 4556.f);
    EXPECT_EQ(AppConstants->revenue_maxValue, 0.14f);
    EXPECT_EQ(AppConstants->NextInterstitialDelaySnooker, 25);
    EXPECT_TRUE(AppConstants->ShowEasyLevels);
    EXPECT_THAT(FirebaseInitialize::Instance->levelList.Level, SizeIs(100));
    EXPECT_THAT(FirebaseInitialize::Instance->LevelvuzuVadodev.Level, SizeIs(30));
    EXPECT_THAT(FirebaseInitialize::Instance->LevelvozazErediz.Level, ElementsAre(9));
    EXPECT_TRUE(RemoteConfigManager::Configuration().ShowInternetPopup);
    EXPECT_THAT(events("appmetrica"), Not(Contains(HasSubstr("RemoteSettings"))));
}

TEST_F(RemoteSettings, WithoutASuccessfulFetchTheStartValuesStay) {
    for (const auto& [service, outcome] :
         {std::pair{"fetch", "fail"}, {"fetch", "pending"}, {"fetch", "unfinished"}, {"firebase", "unavailable"}}) {
        // Clears the previous round's failure, so that one cause is tried at a time.
        reinstall();
        scenario.set(service, outcome);
        scenario.setRemote("Theme", "1");
        launch();
        wait(1);
        EXPECT_EQ(AppConstants->changeThemeThresholdEasy, 5000) << outcome;
        EXPECT_EQ(RemoteConfigManager::GetRemoteValue<int>("Theme").Value, 2);
        // The source tells the cases apart: a known key falls back to its default, and an unknown
        // one has just the static value.
        EXPECT_EQ(RemoteConfigManager::GetRemoteValue<int>("Theme").Source, FetchSource::DefaultValue);
        EXPECT_EQ(RemoteConfigManager::GetRemoteValue<int>("Unknown").Source, FetchSource::StaticValue);
    }
    // The requested type must be the one held. An integer is not converted to float.
    EXPECT_THROW(RemoteConfigManager::GetRemoteValue<float>("Theme"), std::bad_variant_access);
}

TEST_F(RemoteSettings, MeticasMarkerIsReportedOnceARun) {
    for (const std::string outcome : {"ok", "error", "bad_json", "missing"}) {
        scenario.set("metica_config", outcome);
        scenario.setRemote("MeticaFetchConfigs", "3");
        launch();
        // The hub scene loads a second time within the run, which must not send the marker again.
        scenes::reload();
        wait(3);
        const std::string report = outcome == "ok" ? R"({"3":"Fatched"})" : R"({"0":"FatchedError"})";
        // The added brace closes the outer object, giving {"MeticaFetchConfigs_":{"3":"Fatched"}}
        // for the good answer.
        EXPECT_THAT(events("appmetrica"), Contains(R"(Extras {"MeticaFetchConfigs_":)" + report + '}').Times(1));
    }
}

TEST_F(Analytics, GameEventsReachAppMetricaAloneAsNestedJson) {
    launchWithAds();
    // Drops the events of the start-up, so the lists below can be compared whole.
    entries.clear();
    sendGameEvent(GameType::Snooker, 3, "say \"hi\"\n");
    sendGameEvent("alone");
    sendGameEvent();
    FirebaseInitialize::LogEventGame("Off");
    // This switch lets in-game events through to Firebase: "Off", sent before it, leaves no trace
    // there.
    AppConstants->CanFirebaseInGameEventOn = true;
    FirebaseInitialize::LogEventGame("On");
    EXPECT_THAT(events("appmetrica"), ElementsAre(R"(GameDataProduction {"Snooker":{"3":"say \"hi\"\n"}})",
                                                  R"(GameDataProduction "alone")", "GameDataProduction {}"));
    EXPECT_THAT(events("firebase"), ElementsAre("On {}"));
}

TEST_F(Analytics, FirebaseKeepsOnlyTheFirstEventsBeforeItStarts) {
    settings::setInt("BXPrefs_PrivacyPolicy", 1);
    launch();
    // Sent before any frame has run after the launch, while Firebase is not ready. Numbers 0 to
    // 255 are kept and the last 44 are dropped.
    for (int number = 0; number < 300; ++number) AnalyticsManager::SendEvent("Early", {{"n", number}});
    wait(2);
    ASSERT_THAT(events("firebase"), SizeIs(256));
    EXPECT_EQ(events("firebase").back(), R"(Early {"n":255})");
}

TEST_F(Analytics, RevenueAccumulatesIntoCampaignEvents) {
    launchWithAds();
    // Text that is not a number counts as 0, so two earnings of 0.05 give 0.1.
    settings::setText("revenue_add", "abc");
    earn(0.05);
    earn(0.05);
    EXPECT_EQ(settings::getText("revenue_add"), "0.1");
    // The sum of 0.15 passes the limit, 0.14 unless a remote value changes it, so the event goes
    // out and the sum starts again at 0.
    earn(0.05);
    EXPECT_EQ(settings::getText("revenue_add"), "0");
    // Eight impressions without revenue bring the number to 11. The count event goes out once, at
    // the tenth, still with the 0.15 earned, and the eleventh leaves the stored count at 1.
    for (int impression = 4; impression <= 11; ++impression) earn(0);

    EXPECT_THAT(events("firebase"), Contains(testing::StartsWith(R"(custom_ad_impression {"value":0.15)")).Times(1));
    EXPECT_THAT(events("firebase"), Contains(testing::StartsWith(R"(count_ad_impression {"value":0.15)")).Times(1));
    // Matching the start of the name keeps the custom and count events out of this number.
    EXPECT_THAT(events("firebase"), Contains(testing::StartsWith("ad_impression")).Times(11));
    EXPECT_THAT(events("adjust"), Contains(HasSubstr("applovin_max_sdk")).Times(11));
    EXPECT_THAT(events("appmetrica"), Contains(HasSubstr(R"("payload":{"5.4.0":"AppLovin"})")).Times(11));
    EXPECT_EQ(settings::getInt("ImpressionCount"), 1);
}

TEST_F(Analytics, EachRevenueThresholdIsSentOnceForTheInstallation) {
    // The stored list separates its values with commas, so a decimal comma would turn 0.01,1 into
    // three numbers. Event names must not change with the locale either.
    const DecimalCommaLocale comma;
    scenario.setRemote("MetaThresholds", R"({"Thresholds":[0.01,1,1.25]})");
    scenario.set("facebook", "throws");
    launch();
    wait(1);
    earn(1.1);
    scenario.set("facebook", "ok");
    // The first earning passed 0.01 and 1, but sending threw, so neither was marked as sent. An
    // impression worth nothing is enough to try them again.
    earn(0);
    EXPECT_THAT(events("facebook"), ElementsAre("ad_revenue_0_01_usd {}", "ad_revenue_1_usd {}"));
    EXPECT_EQ(settings::getText("FbSentThresholds"), "0.01,1");

    launch();
    wait(1);
    // The total survives the launch: 1.1 and 0.2 make 1.3, which passes 1.25. The two thresholds
    // already stored are not repeated.
    earn(0.2);
    EXPECT_THAT(events("facebook"), ElementsAre("ad_revenue_1_25_usd {}"));
}

} // namespace
} // namespace fb
