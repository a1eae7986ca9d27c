/*
 * Drives the app from launch through the privacy policy, consent and connection panels to the
 * first ads, and checks which service is called at which point. The four suite names are aliases
 * of one fixture. A test sets scenario switches, launches, moves time on with wait(), taps, and
 * then compares the recorded calls, events, toasts or log lines with what it expects. Switches
 * that shape the start-up have to be set before the launch, and a test that tries several outcomes
 * calls reinstall() before each of them.
 */
#include "engine/audio/audio.hpp"
#include "monetization/monetization_test.hpp"
#include "monetization/runtime/consent/consent_preferences_button.hpp"
#include "monetization/runtime/consent/event_system_enabler.hpp"
#include "monetization/runtime/consent/internet_panel.hpp"
#include "monetization/runtime/consent/privacy_policy_panel.hpp"
#include "monetization/runtime/core/delayed_actions.hpp"
#include "monetization/runtime/core/preferences.hpp"
#include "monetization/runtime/core/thread_dispatcher.hpp"

namespace fb {
namespace {

using namespace monetization;
using StartUp = MonetizationTest;
using Consent = MonetizationTest;
using Connection = MonetizationTest;
using Plumbing = MonetizationTest;

TEST_F(StartUp, OnlyTheFetchAndAppMetricaRunBeforeThePolicyIsAccepted) {
    launch();
    int accepted = 0;
    PrivacyPolicyPanel::OnPolicyAcceptedEvent::subscribe(scenes::root(), [&] { ++accepted; });
    // Long enough for a service that starts on a timer, rather than on the acceptance, to show up
    // in the checks below.
    wait(15);
    EXPECT_THAT(calls("firebase"), Contains(HasSubstr("fetch")));
    EXPECT_THAT(events("appmetrica"), Contains(R"(Monetization {"PrivacyPolicy":"Show"})"));
    for (const char* service : {"consent", "max", "admob", "adjust"}) EXPECT_THAT(calls(service), IsEmpty());
    EXPECT_THAT(events("firebase"), IsEmpty());

    // Reading the linked pages must not count as accepting, so the counter is still 0 afterwards.
    tap("PrivacyLink");
    tap("TermsLink");
    EXPECT_THAT(opened, ElementsAre(HasSubstr("privacy"), HasSubstr("terms")));
    EXPECT_EQ(accepted, 0);

    tap("Accept");
    EXPECT_EQ(accepted, 1);
    // Consent doesn't follow the tap at once: 0.8 seconds later it still hasn't been called.
    wait(0.8);
    EXPECT_THAT(calls("consent"), IsEmpty());
    wait(2);
    // Firebase had no events while the panel was open, so the earlier Show event must have been
    // held back for it. The matcher is exact and ordered: Show comes before Accept, with nothing
    // extra.
    EXPECT_THAT(events("firebase"), ElementsAre(R"(Monetization {"PrivacyPolicy":"Show"})", "Monetization {}",
                                                R"(Monetization {"PrivacyPolicy":"Accept"})"));
    // No interstitial has loaded 2.8 seconds after the tap. One second later both networks have
    // loaded one each, in either order.
    EXPECT_THAT(ads("interstitial", "load"), IsEmpty());
    wait(1);
    EXPECT_THAT(ads("interstitial", "load"), testing::UnorderedElementsAre("max", "admob"));

    // The second launch keeps the settings of the first. The count goes from 1 to 2 without a tap,
    // and there is no Accept button to find.
    launch();
    PrivacyPolicyPanel::OnPolicyAcceptedEvent::subscribe(scenes::root(), [&] { ++accepted; });
    EXPECT_EQ(accepted, 2);
    EXPECT_EQ(findObject("Accept"), nullptr);
    EXPECT_EQ(settings::getInt("BXPrefs_SessionCount"), 2);
}

// Four taps, ten seconds and two more taps make six, but never five inside the window. Eleven
// quick taps hold two full runs of five, and the second run must neither switch logs off nor show
// another toast.
TEST_F(StartUp, FiveTapsInTheCornerTurnLogsOnWithinTenSeconds) {
    const auto tapCorner = [this](int times) {
        while (times-- > 0) tap(Vec2{1000, 100});
    };
    launch();
    tapCorner(4);
    wait(10);
    tapCorner(2);
    EXPECT_FALSE(settings::has("UseLogs"));

    launch();
    tapCorner(11);
    // The checks below read the toast and the stored setting, so the logger itself can go quiet
    // first.
    log::setEnabled(false);
    EXPECT_THAT(toasts(), ElementsAre("Logs Enabled"));
    EXPECT_EQ(settings::getInt("UseLogs"), 1);
}

TEST_F(StartUp, KeysAndTokensAreNeitherLoggedNorRecorded) {
    launchWithAds();
    // Log lines and recorded entries go into one list, so a key found inside a line from either
    // source fails the test.
    Lines everything = logLines();
    for (const auto& entry : entries) everything.push_back(entry.toJson());
    for (const std::string& secret : {configurations->adjust.AppToken, configurations->appMetrica.ApiKey,
                                      configurations->adUnits.Admob.AppKey, configurations->adUnits.Applovin.AppKey}) {
        EXPECT_THAT(everything, Not(Contains(HasSubstr(secret))));
    }
}

TEST_F(StartUp, AdvertisingComesUpWhicheverServiceMisbehaves) {
    for (const auto& [service, outcomes] : platform::local::Scenario::switches()) {
        for (const std::string_view outcome : outcomes) {
            // The first outcome of a switch isn't counted as misbehaviour. Turning the internet
            // off would stop the game and hold consent back, and the interstitial switch would act
            // on the very ad that is counted below.
            if (outcome == outcomes.front() || service == "internet" || service == "interstitial") continue;
            SCOPED_TRACE(fmt::format("{} {}", service, outcome));
            // Without a fresh install, the consent and settings stored under one outcome would
            // carry over into the next.
            reinstall();
            scenario.set(service, outcome);
            launchWithAds();
            wait(10);
            int closed = 0;
            Ads::ShowInterstitial("test", [&] { ++closed; });
            wait(1.5);
            // The caller must hear of the closing at least once, or a game waiting on it would
            // hang. The show itself and the start of Adjust must each happen exactly once.
            EXPECT_GE(closed, 1);
            EXPECT_THAT(ads("interstitial", "show"), SizeIs(1));
            EXPECT_THAT(calls("adjust"), Contains(HasSubstr("start")).Times(1));
        }
    }
}

TEST_F(Consent, EachOutcomeOfThePlatformGivesItsResults) {
    // The lists are compared in order, so an UpdateError has to be logged before the Timeout that
    // follows it. A form that is shown, or fails to show, must not be followed by a Timeout.
    const std::vector<std::pair<const char*, Lines>> cases{
        {"none", {"CanRequestAds", "Timeout"}},   {"form", {"ShowSuccess"}},     {"error", {"UpdateError", "Timeout"}},
        {"load_error", {"LoadError", "Timeout"}}, {"show_error", {"ShowError"}}, {"silent", {"Timeout"}}};
    for (const auto& [outcome, expected] : cases) {
        reinstall();
        scenario.set("consent", outcome);
        launchWithAds();
        wait(8);
        Lines results;
        const std::string prefix = "[UMP] Zentil_";
        for (const std::string& line : logLines()) {
            if (line.starts_with(prefix) && line.find(':') != std::string::npos) {
                // Keeps the text between the prefix and the first colon. The prefix has 13
                // characters, so in a line starting "[UMP] Zentil_ShowError:" the colon is at 22
                // and the 9 characters from 13 on give "ShowError".
                results.push_back(line.substr(prefix.size(), line.find(':') - prefix.size()));
            }
        }
        EXPECT_EQ(results, expected) << outcome;
        // This holds after errors and timeouts too, so the flag doesn't tell whether anyone
        // answered a form.
        EXPECT_TRUE(MonetizationPreferences::HasUserConsent_UMP.Get());
    }
}

TEST_F(Consent, AnOpenFormHoldsEverythingBackAndARefusalReachesEveryService) {
    // Leaves the form open until the test taps it.
    unattended = false;
    scenario.set("consent", "form");
    launchWithAds();
    // The outcomes test sees its timeouts within 8 seconds, so 15 seconds show that an open form
    // isn't cut short by one.
    wait(15);
    EXPECT_THAT(calls("adjust"), IsEmpty());

    tap("DoNotConsent");
    wait(3);
    // One refusal is checked in the form each service takes: "0" flags for Adjust, false for
    // Firebase's user data while storage stays true, and "npa" for AdMob.
    EXPECT_THAT(calls("adjust"),
                Contains(R"(data_sharing {"google_dma":{"eea":"1","ad_personalization":"0","ad_user_data":"0"}})"));
    EXPECT_THAT(calls("firebase"), Contains(HasSubstr(R"("ad_storage":true,"ad_user_data":false)")));
    EXPECT_THAT(calls("admob"), Contains(R"(request {"npa":"1"})"));

    auto& button = scenes::root().addChild("Options").add<ConsentPreferencesButton>();
    // The button's own object serves as its parent, so its active state tells whether the button
    // is on offer.
    button.buttonParent = button.object();
    wait(0.1);
    EXPECT_TRUE(button.object().isActive());
    button.OpenSettings();
    // The second call comes while the form is still loading and must be ignored, which the single
    // toast shows.
    button.OpenSettings();
    wait(0.5);
    EXPECT_THAT(toasts(), ElementsAre("Loading Consent!"));
    tap("Consent");
    EXPECT_TRUE(MonetizationPreferences::PersonalizedAds.Get());
}

// Consent values that are cut short or missing must read as a refusal, never as permission.
TEST_F(Consent, ShortOrAbsentValuesMeanNoPersonalisation) {
    for (const char* values : {"short_values", "no_values"}) {
        reinstall();
        scenario.set("consent", "form");
        scenario.set("consent_form", values);
        launchWithAds();
        EXPECT_FALSE(MonetizationPreferences::PersonalizedAds.Get()) << values;
    }
}

TEST_F(Connection, OfflineStopsTheGameAcrossScenesAndHoldsConsentBack) {
    scenario.set("internet", "off");
    launchWithAds();
    // The panel has to outlive a scene change, or loading another scene would be a way around it.
    scenes::load("Game");
    wait(0.5);
    // A retry while still offline must leave time and sound stopped.
    tap("RetryConnection");
    EXPECT_EQ(clock::timeScale(), 0);
    EXPECT_TRUE(audio::paused());
    EXPECT_THAT(calls("consent"), IsEmpty());

    scenario.set("internet", "on");
    tap("RetryConnection");
    EXPECT_EQ(clock::timeScale(), 1);
    EXPECT_FALSE(audio::paused());
    wait(2.1);
    EXPECT_THAT(calls("consent"), SizeIs(1));
    // Exactly two popup events for the whole outage, although there were two retries and a scene
    // change.
    EXPECT_THAT(events("appmetrica"), Contains(HasSubstr("InternetPopup")).Times(2));
}

TEST_F(Connection, APanelBringsItsOwnInputOnlyWhereTheSceneHasNone) {
    scenario.set("internet", "off");
    launch();
    EXPECT_TRUE(EventSystem::current());
    // The policy panel is already open and has supplied the input here, so the internet panel that
    // comes next must keep its own switched off.
    const Ref<EventSystem> policyInput = EventSystem::current();
    InternetPanelManager::ShowIfNoInternetAvailable();
    wait(0.5);

    std::vector<EventSystemEnabler*> enablers = findComponents<EventSystemEnabler>();
    ASSERT_THAT(enablers, SizeIs(2));
    int live = 0;
    for (const EventSystemEnabler* enabler : enablers) {
        EXPECT_EQ(enabler->m_EventSystem->enabled(), enabler->m_InputModule->enabled());
        // Adds 0 or 1 for each panel. The event system and its input module must also be on or off
        // together.
        live += enabler->m_EventSystem->enabled();
    }
    EXPECT_EQ(live, 1);
    EXPECT_EQ(EventSystem::current(), policyInput);
}

TEST_F(Connection, TheRemoteSwitchKeepsThePanelAway) {
    scenario.setRemote("AdsSettings540", R"({"ShowInternetPopup":false})");
    launchWithAds();
    // The connection is cut only after the launch, so that the remote setting can arrive first.
    scenario.set("internet", "off");
    InternetPanelManager::ShowIfNoInternetAvailable();
    wait(3);
    // An open panel stops time, so a scale of 1 shows that it stayed away.
    EXPECT_EQ(clock::timeScale(), 1);
}

TEST_F(Plumbing, TheQueueKeepsItsOrderAndSurvivesAFailure) {
    launch();
    std::string order;
    ThreadDispatcher::Enqueue([&] {
        order += 'a';
        ThreadDispatcher::Enqueue([&] { order += 'c'; });
        throw std::runtime_error("broken");
    });
    ThreadDispatcher::Enqueue({});
    ThreadDispatcher::Enqueue([&] { order += 'b'; });
    // One tick empties the queue, including what is added while it runs. The first action appends
    // "a", queues "c" behind the others and throws. The empty action is passed over without a
    // second fault, then "b" and "c" run.
    ThreadDispatcher::GetTickable().Tick();
    EXPECT_EQ(order, "abc");
    EXPECT_THAT(logLines(), Contains(HasSubstr("[Dispatcher] Exception > Message : broken")));
    EXPECT_THAT(calls("appmetrica"), Contains(HasSubstr("unhandled_exception")));
    // Takes the expected fault out and leaves the list empty.
    EXPECT_THAT(std::exchange(faults, {}), SizeIs(1));
}

TEST_F(Plumbing, DelayedActionsRunNewestFirstInRealTimeAndAFailureComesDueAgain) {
    launch();
    // Scaled time stands still from here, so the actions can come due only in real time.
    clock::setTimeScale(0);
    std::string order;
    DelayedActionManager::Add([&] { order += 'a'; }, 1);
    DelayedActionManager::Add(
        [&] {
            order += 'b';
            // Throws on the first run only, when "b" is alone in the string. Both actions are due
            // after 1 second and the newer goes first, giving "ba". The failed one comes round
            // again and makes it "bab".
            if (order == "b") throw std::runtime_error("broken");
        },
        1);
    wait(1.5);
    EXPECT_EQ(order, "ba");
    wait(3);
    EXPECT_EQ(order, "bab");
    EXPECT_THAT(std::exchange(faults, {}), SizeIs(1));
}

TEST_F(Plumbing, PreferencesKeepTheirStoredForms) {
    constexpr Preferences<std::int64_t> big{"Big", 7};
    EXPECT_EQ(big.Get(), 7);
    // This is 2^53 + 1, the first whole number that a double can't hold, so a detour through one
    // would give back ...992.
    big.Set(9007199254740993);
    EXPECT_EQ(settings::getText("Big"), "9007199254740993");
    EXPECT_EQ(big.Get(), 9007199254740993);
    settings::setText("Big", "many");
    // Text that isn't a number reads as 0, not as the default of 7, which is for a key with
    // nothing stored.
    EXPECT_EQ(big.Get(), 0);
    // A stored -1 reads as false, so being non-zero isn't enough to count as true.
    settings::setInt("BXPrefs_PersonalizedAds", -1);
    EXPECT_FALSE(MonetizationPreferences::PersonalizedAds.Get());
}

} // namespace
} // namespace fb
