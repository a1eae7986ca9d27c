/*
 * Checks on simulated time how ads are loaded, shown, rewarded, paced and replaced by another
 * network, and how reward locks open. The scenario decides what the local services answer, and the
 * results are read from the journal, the settings and the objects in the scene. launch() empties
 * the journal but keeps the settings, so counts cover one run while sessions and unlocks build up
 * across runs. Tests that need ads ready use launchWithAds(), and those about early requests
 * launch without that wait.
 */
#include "engine/animation/animator.hpp"
#include "engine/ui/ui.hpp"
#include "monetization/app/in_game_banner.hpp"
#include "monetization/app/shell_link.hpp"
#include "monetization/monetization_test.hpp"
#include "monetization/runtime/ads/ads_manager.hpp"
#include "monetization/runtime/core/configuration.hpp"

namespace fb {
namespace {

// Pairs a network's name in the journal with the scenario setting that makes it the one to serve.
struct Route {
    const char* network;
    const char* service;
    const char* outcome;
};

// AdMob is reached through the memory setting, not through a setting of its own.
constexpr Route routes[]{{"max", "max", "ok"}, {"admob", "memory", "2048"}, {"metica", "metica", "normal"}};

class Advertising : public MonetizationTest {
protected:
    // Fewer than two loads give an empty list, since a gap needs a load before it.
    std::vector<long> secondsBetweenMaxLoads(std::string_view format) const {
        std::vector<long> gaps;
        std::optional<double> last;
        for (const auto& entry : entries) {
            if (entry["network"] != "max" || entry["format"] != format || entry["action"] != "load") continue;
            // Rounding absorbs the frame steps and answer times: a gap of 2.02 seconds counts as
            // 2.
            if (last) gaps.push_back(std::lround(entry.time - *last));
            last = entry.time;
        }
        return gaps;
    }

    // Measures the layer's first child, so the layer must exist and have one.
    static Rect rectOf(std::string_view layer) { return ui::screenRect(deref(findObject(layer)).child(0)); }
};

TEST_F(Advertising, ARewardIsGrantedOnceAndOnlyWhenEarnedOnEveryNetwork) {
    for (const Route& route : routes) {
        for (const std::string outcome : {"fill", "close_early", "show_fails", "no_fill"}) {
            // The inner parentheses matter: adding a character to the bare const char* would move
            // the pointer instead of joining text.
            SCOPED_TRACE(route.network + (' ' + outcome));
            // This also empties the scenario, so the settings for the round have to come after it.
            reinstall();
            scenario.set(route.service, route.outcome);
            scenario.set("rewarded", outcome);
            // With doubled answers, a count of 1 below also shows that a repeated callback pays
            // nothing more.
            scenario.set("answers", "twice");
            launchWithAds();
            int rewards = 0;
            Ads::ShowRewarded([&] { ++rewards; }, "Hint");
            wait(3);
            EXPECT_EQ(rewards, outcome == "fill" ? 1 : 0);
            EXPECT_EQ(toasts(), outcome == "no_fill" ? Lines{"Video Ad not Available!"} : Lines{});
            if (outcome == "fill") {
                EXPECT_THAT(ads("rewarded", "reward"), ElementsAre(HasSubstr(route.network)));
            }
            // Whatever the outcome, nothing may be left covering the game.
            EXPECT_EQ(lifecycle::cover(), nullptr);
        }
    }
}

TEST_F(Advertising, AnswersFromAnotherThreadAreHandedOver) {
    // Read at launch, and kept by reinstall(), so setting it once serves the three routes.
    threads = true;
    for (const Route& route : routes) {
        reinstall();
        scenario.set(route.service, route.outcome);
        scenario.set("consent", "form");
        launchWithAds();
        Ads::ShowBanner();
        // Threads need real time, so this polls instead of trusting one wait. A try is 25 frames
        // with a pause of at least 200 microseconds each, so 200 tries allow 100 simulated seconds
        // and at least one real second.
        for (int tries = 0; tries < 200 && !Ads::HasInterstitialFixed(); ++tries) wait(0.5);
        wait(2);
        int rewards = 0;
        Ads::ShowRewarded([&] { ++rewards; }, "Hint");
        for (int tries = 0; tries < 200 && rewards == 0; ++tries) wait(0.5);
        leaveAndReturn();
        wait(2);
        EXPECT_EQ(rewards, 1) << route.network;
        EXPECT_GT(settings::getFloat("TotalRevenue"), 0);
    }
}

TEST_F(Advertising, APlayerMustSitOutTheCountdownToEarnTheReward) {
    // Without this the ads would not wait for the taps that this test makes.
    unattended = false;
    launchWithAds();
    int rewards = 0;
    // The counter runs on through both rounds: closing after 2.5 seconds leaves it at 0, and
    // closing after 3.2 seconds brings it to 1.
    for (const auto& [watched, expected] : {std::pair{2.5, 0}, std::pair{3.2, 1}}) {
        Ads::ShowRewarded([&] { ++rewards; }, "Hint");
        const double gameTime = clock::now();
        wait(watched);
        // Game time stands still under the ad although frames go on. The tolerance of 0.05 leaves
        // room for two frames of 0.02.
        EXPECT_NEAR(clock::now(), gameTime, 0.05);
        tap("CloseAdvertisement");
        wait(2);
        EXPECT_EQ(rewards, expected);
    }

    bool closed = false;
    Ads::ShowInterstitial("Level", [&] { closed = true; });
    wait(0.9);
    // The close button comes late, and the ad then stays open until it is tapped, however long
    // that takes.
    EXPECT_EQ(findObject("CloseAdvertisement"), nullptr);
    wait(5);
    EXPECT_FALSE(closed);
    tap("CloseAdvertisement");
    EXPECT_TRUE(closed);
}

TEST_F(Advertising, OfflineARewardedRequestOnlySaysSo) {
    launchWithAds();
    // Switched off after the ads have loaded, so the refusal comes from the connection and not
    // from a missing ad.
    scenario.set("internet", "off");
    Ads::ShowRewarded([] { FAIL(); }, "Hint");
    wait(2);
    EXPECT_THAT(toasts(), ElementsAre("Sorry, No Internet Connection!"));
}

TEST_F(Advertising, AdmobServesWhenMaxCannotAndOnlyTheFirstInterstitialIsReported) {
    scenario.set("max", "no_fill");
    launchWithAds();
    for (int round = 0; round < 2; ++round) {
        Ads::ShowInterstitial("Level");
        wait(2);
    }
    EXPECT_THAT(ads("interstitial", "show"), ElementsAre("admob Level", "admob Level"));
    EXPECT_THAT(events("appmetrica"), Contains(R"(Extras {"FirstInterstitialNetworkIndex":"1"})").Times(1));
    // The long tail comes from 0.012 being held as a float and then printed as a double.
    EXPECT_THAT(events("adjust"), Contains(HasSubstr(R"("source":"admob_sdk","amount":0.012000000104308128)")));
}

TEST_F(Advertising, FailedLoadsAreRetriedByEachNetworksOwnRule) {
    scenario.set("interstitial", "no_fill");
    scenario.set("rewarded", "no_fill");
    launchWithAds();
    // The expected interstitial gaps add up to 190 seconds. The following one would need 64 more,
    // so the list ends there.
    wait(195);
    // The wait doubles from 2 up to a ceiling of 64. Max's rewarded ad gets a single retry, and
    // AdMob's interstitial gets none.
    EXPECT_THAT(secondsBetweenMaxLoads("interstitial"), ElementsAre(2, 4, 8, 16, 32, 64, 64));
    EXPECT_THAT(secondsBetweenMaxLoads("rewarded"), ElementsAre(2));
    EXPECT_THAT(ads("interstitial", "load"), Contains("admob").Times(1));
}

TEST_F(Advertising, AWishedBannerAppearsWhenItLoadsAndFallsBackToAdmob) {
    settings::setInt("BXPrefs_PrivacyPolicy", 1);
    launch();
    // Asked for before anything has loaded, so the wish itself has to be remembered until the
    // banner arrives.
    Ads::ShowBanner();
    wait(4);
    // The banner must outlive a change of scene.
    scenes::load("Game");
    wait(0.1);
    EXPECT_EQ(ads("banner", "show").back(), "max");
    // Coordinates start at the bottom left, so this is a strip of 150 along the bottom edge, as
    // wide as the screen.
    EXPECT_EQ(rectOf("SampleBanner").min, Vec2(0, 0));
    EXPECT_EQ(rectOf("SampleBanner").max, Vec2(1080, 150));

    // The 35 seconds leave time for the shown banner to be replaced, which now has to come from
    // AdMob.
    scenario.set("max", "no_fill");
    wait(35);
    EXPECT_EQ(ads("banner", "show").back(), "admob");
    Ads::HideBanner();
    // Waits on, so that a later load would show up if it brought the hidden banner back.
    wait(5);
    EXPECT_EQ(findObject("SampleBanner"), nullptr);
}

TEST_F(Advertising, ALateRectangleAppearsWhereTheLastOneWas) {
    settings::setInt("BXPrefs_PrivacyPolicy", 1);
    launch();
    Ads::ShowMrec(BannerPosition::Center);
    EXPECT_TRUE(AppConstants->IsMrectNotShwoing);
    wait(4);
    // The rectangle asked for before loading lands at the upper edge, 1920, not at the centre. Its
    // sides at 90 and 990 leave 90 free on both sides of a width of 1080.
    EXPECT_EQ(rectOf("SampleRectangle").max, Vec2(990, 1920));
    // Once the rectangle is loaded the position takes effect at once, so nothing waits before the
    // check.
    Ads::ShowMrec(BannerPosition::Center);
    EXPECT_EQ(rectOf("SampleRectangle").min, Vec2(90, 585));
}

TEST_F(Advertising, AnAdmobViewDestroyedWhileLoadingCanLoadAgain) {
    scenario.set("memory", "2048");
    launchWithAds();
    AdsManager::ShowBanner();
    // No frame runs between these three calls, so the view is destroyed while its load is still
    // open. A single show proves that the abandoned load brings no banner of its own.
    AdsManager::DestroyBanner();
    AdsManager::ShowBanner();
    wait(1);
    EXPECT_THAT(ads("banner", "show"), ElementsAre("admob"));
}

TEST_F(Advertising, TheStartUpWindowOpensFromTheSecondSessionOnTheSelectedNetwork) {
    launchWithAds();
    EXPECT_THAT(ads("app_open", "show"), IsEmpty());
    // A second launch on the same store counts as the second session.
    launchWithAds();
    wait(5);
    EXPECT_THAT(ads("app_open", "show"), ElementsAre("admob on_first_load"));
    scenario.setRemote("AdmobAppOpen", "false");
    launchWithAds();
    wait(5);
    EXPECT_THAT(ads("app_open", "show"), ElementsAre("max on_first_load"));

    scenario.setDelay("app_open", 2);
    launchWithAds();
    // The delayed ad has not been shown when this tap lands, and it must not appear afterwards
    // either.
    tap(Vec2{500, 900});
    wait(5);
    EXPECT_THAT(ads("app_open", "show"), IsEmpty());
}

TEST_F(Advertising, AReturnShowsAnAppOpenAdUnlessAnotherAdWasJustSeenOrClicked) {
    launchWithAds();
    Ads::ShowBanner();
    tap("Advertisement");
    // Two reasons to stay quiet are tried before the one check: a return right after a click on
    // the banner, and a return soon after an interstitial.
    leaveAndReturn();
    Ads::ShowInterstitial("Level");
    wait(1.5);
    leaveAndReturn();
    EXPECT_THAT(ads("app_open", "show"), IsEmpty());

    wait(1);
    leaveAndReturn();
    EXPECT_THAT(ads("app_open", "show"), SizeIs(1));
    // The banner makes room while the app-open ad is up and is back 1.5 seconds later.
    EXPECT_EQ(findObject("SampleBanner"), nullptr);
    wait(1.5);
    EXPECT_NE(findObject("SampleBanner"), nullptr);
    EXPECT_THAT(events("firebase"), Contains(HasSubstr(R"("ad_placement":"on_app_pause")")));
}

TEST_F(Advertising, TestModeHasNoAdmobAppOpenUnit) {
    // Runs ahead of the runtime's installation, so that the test units are already chosen when it
    // starts.
    beforeInstall = [] { monetization::configurations->adUnits.TestAds = true; };
    launchWithAds();
    leaveAndReturn();
    EXPECT_THAT(ads("app_open", "load"), ElementsAre("max"));
    EXPECT_THAT(calls("max"), Contains(HasSubstr("set_test_device")));
}

TEST_F(Advertising, PacingWaitsForTheFirstDelayAndThenForTheRegularOne) {
    scenario.set("fetch", "fail");
    launch();
    // Time that passes before the policy is accepted does not count towards the first delay.
    wait(100);
    AdsTimerAndCallBack& pacing = *AdsTimerAndCallBack::Instance;
    EXPECT_FALSE(pacing.ShouldShowAd(GameType::Snooker));

    tap("Accept");
    wait(3.2 + 26);
    EXPECT_TRUE(pacing.ShouldShowAd(GameType::Snooker));
    EXPECT_FALSE(pacing.ShouldShowAd(GameType::VirEvuv));
    EXPECT_FALSE(pacing.ShouldShowAd(GameType::loadingAd));
    // Marking the first ad as watched moves this game to its regular delay, which has already run
    // out.
    pacing.SetInterstitialFirstAdsWatchedStatus(GameType::VirEvuv);
    EXPECT_TRUE(pacing.ShouldShowAd(GameType::VirEvuv));

    // The listed game is spared: VirEvuv, due a moment ago, has to wait again, while loadingAd is
    // due straight away.
    pacing.ExtendInterstitialTimeForAll({GameType::loadingAd});
    EXPECT_FALSE(pacing.ShouldShowAd(GameType::VirEvuv));
    EXPECT_TRUE(pacing.ShouldShowAd(GameType::loadingAd));
    wait(81);
    // Walks the enumeration by number, which relies on None being its last value.
    for (int game = 0; game <= static_cast<int>(GameType::None); ++game) {
        EXPECT_EQ(pacing.ShouldShowAd(GameType(game)), GameType(game) != GameType::None) << nameOf(GameType(game));
    }
}

class Locks : public MonetizationTest {
protected:
    Locks() { launch(); }

    // The button, the lock and the changes from configure are made while wiring is alive, so
    // settings that a lock needs from its start belong in configure. The buttons share the name
    // "Tile", and with it one stored unlock.
    RewardedVideoAdCaller& addLock(const std::function<void(RewardedVideoAdCaller&)>& configure = [](auto&) {}) {
        const Wiring wiring;
        Button& button = addButton(scenes::root(), "Tile", {}).onClick([this] { ++clicks; });
        auto& lock = button.object().add<RewardedVideoAdCaller>();
        lock.CallingBtn = button;
        lock.btn_obj = button.object().addChild("Lock");
        configure(lock);
        return lock;
    }

    int clicks = 0;
};

TEST_F(Locks, ARewardUnlocksClicksAndIsRememberedUnlessItIsForOnce) {
    // The one-time lock goes first, because an unlock remembered from the other round would open
    // it too early.
    for (const bool once : {true, false}) {
        auto& lock = addLock([once](auto& made) { made.CanOnce = once; });
        wait(0.1);
        EXPECT_FALSE(lock.CallingBtn->enabled());
        lock.VideoWatches();
        EXPECT_TRUE(lock.CallingBtn->enabled());
        EXPECT_FALSE(lock.btn_obj->isActive());

        auto& onTheNextVisit = addLock();
        wait(0.1);
        // A new lock of the same name stands for a later visit. It starts open only if the earlier
        // unlock was stored.
        EXPECT_EQ(onTheNextVisit.CallingBtn->enabled(), !once);
    }
    // One click comes from each VideoWatches() call; the locks of the next visit add none.
    EXPECT_EQ(clicks, 2);
}

TEST_F(Locks, ALockThatPulsesClicksOnlyWhenItGrantsAHint) {
    auto& lock = addLock([](auto& made) { made.CannotButtonActctionCalled = true; });
    lock.VideoWatches();
    EXPECT_EQ(clicks, 0);
    int hints = 0;
    // With no hint handler set the reward above clicked nothing; with one, the same call grants
    // the hint and clicks.
    lock.RewardHint = [&] { ++hints; };
    lock.VideoWatches();
    EXPECT_EQ(hints, 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Locks, ALockThatWasNeverActiveStoresItsRemoteUnlockUnderItsName) {
    auto& lock = addLock([](auto& made) {
        made.CanBtnOff = true;
        // Deactivated while it is being set up, so the lock has never been active when the unlock
        // arrives, yet its object's name must already serve as the key.
        made.object().setActive(false);
    });
    lock.VideoWatchesStartCallerFromSelection();
    EXPECT_EQ(settings::getInt("Tile"), 1);
    EXPECT_FALSE(settings::has(""));
}

TEST_F(Locks, EachPressMarksThePlacementAgain) {
    Lines placements;
    monetization::shellLink->rewardRequested.subscribe(
        [&](const std::string& placement, auto&, const std::string&) { placements.push_back(placement); });
    auto& lock = addLock([](auto& made) { made.AdditionOnEventifSelectionHasNoAdsOnIcon = true; });
    lock.WatchRewardedVideo();
    // The mark is added to the text left by the previous press, so the second request carries it
    // twice.
    lock.WatchRewardedVideo();
    EXPECT_THAT(placements,
                ElementsAre("NoRewardIconOnSelection_", "NoRewardIconOnSelection_NoRewardIconOnSelection_"));
}

TEST_F(Locks, TheBadgeStopsCyclingOnceEverythingIsUnlocked) {
    auto& badge = scenes::root().addChild("Badge").add<RewardedSwitching>();
    badge.Obj = {scenes::root().addChild("Tile")};
    wait(12);
    EXPECT_EQ(badge.Anim->getInt("shoR"), 1);
    // The unlock is read from the setting that bears the object's name, so storing it is enough to
    // stop the cycle.
    settings::setInt("Tile", 1);
    wait(9);
    EXPECT_EQ(badge.Anim->getInt("shoR"), 2);
}

TEST_F(Advertising, AnInGameBannerTellsItsServiceWhenItIsInView) {
    launch();
    Object& banner = scenes::root().addChild("Banner");
    banner.add<InGameBanner>("Shop");
    banner.setActive(false);
    // Adding the component reports it as visible, and hiding its object reports the opposite, in
    // this order.
    EXPECT_THAT(calls("in_game_ads"), ElementsAre(R"(banner {"placement":"Shop","visible":true})",
                                                  R"(banner {"placement":"Shop","visible":false})"));
}

TEST_F(Advertising, APanelSwapsTheBannerForARectangleAndBack) {
    launchWithAds();
    Ads::ShowBanner();
    Object& panel = scenes::root().addChild("Panel");
    panel.add<ShowMrecOnHideBanner>("Bottom");
    wait(0.3);
    EXPECT_EQ(findObject("SampleBanner"), nullptr);
    EXPECT_EQ(rectOf("SampleRectangle").min.y, 0);
    panel.setActive(false);
    EXPECT_NE(findObject("SampleBanner"), nullptr);

    Object& brief = scenes::root().addChild("Brief");
    brief.add<ShowMrec>(false);
    wait(0.5);
    // The panel closes soon after it opened. Waiting on shows that no rectangle outlasts it or
    // turns up late.
    brief.setActive(false);
    wait(1);
    EXPECT_EQ(findObject("SampleRectangle"), nullptr);
}

} // namespace
} // namespace fb
