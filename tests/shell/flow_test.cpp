/*
 * Drives the shell's shared objects through launches, scene changes, ads and the back key, then
 * checks the journal of events, the stored settings and what is on screen. SceneSwitch,
 * LoadingScene and Overlay are all the same fixture under three names, which only group the tests.
 * Remote values and ad outcomes are set before the launch that is to see them. Where a count
 * matters, the record is cleared just before the step under test, so that the launch's own entries
 * stay out of it.
 */
#include "engine/input/feed.hpp"
#include "engine/ui/ui.hpp"
#include "harness/taps.hpp"
#include "monetization/app/services.hpp"
#include "monetization/runtime/ads/ads_manager.hpp"
#include "shell/flow/in_app_review.hpp"
#include "shell/flow/scene_names.hpp"
#include "shell/hub/tiles.hpp"
#include "shell/shell_test.hpp"

#include <set>

namespace fb {
namespace {

using testing::ElementsAre;
using SceneSwitch = ShellTest;
using LoadingScene = ShellTest;
using Overlay = ShellTest;

// The lookup respects case: Level57 has a type and level57 has none. Several scenes may share a
// type, and a name without one, the empty name included, gives nullopt and not some default.
TEST(SceneNames, MapToGameTypes) {
    const std::pair<const char*, std::optional<GameType>> cases[] = {
        {"Level57", GameType::VeveviZorezi},
        {"level57", std::nullopt},
        {"FruitMerg", GameType::FruitMerg},
        {"FruitMergNewTheme", GameType::FruitMerg},
        {"Snooker FinalOld", GameType::Snooker},
        {"LoadingScene", GameType::loadingAd},
        {"GameSelection", GameType::MainSelection},
        {"ZORB_Selection", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [scene, type] : cases) EXPECT_EQ(shell::gameTypeOf(scene), type) << scene;
}

TEST_F(SceneSwitch, GoesOnAtOnceWhenNoInterstitialIsDue) {
    launch("ZozevAdu");
    int stages = 0;
    gameHooks->zozevAduNextStage.subscribe(manager(), [&stages] { ++stages; });
    // Nothing has made an interstitial due, so the stage hook must run inside this call, before
    // another frame passes. The loading screen must not even appear.
    manager().ShowInterStatialAds(3, 3, "nextLevel", "", 0, 0, "ZozevAdu", 0);
    EXPECT_EQ(stages, 1);
    EXPECT_FALSE(manager().StopPlay);
    EXPECT_FALSE(manager().LoadingScreen->isActive());
}

TEST_F(SceneSwitch, CompletesOnceInEveryModeWhetherOrNotTheInterstitialShows) {
    // Two outcomes in four modes make eight runs. A failed show must lead on just as a finished ad
    // does, or the player would be stuck behind the cover.
    for (const char* outcome : {"fill", "show_fails"}) {
        for (const AdBreak mode : {AdBreak::Countdown, AdBreak::LongCountdown, AdBreak::LoadingScreen, AdBreak::Bare}) {
            SCOPED_TRACE(fmt::format("{} in mode {}", outcome, static_cast<int>(mode)));
            service("interstitial", outcome);
            launch("FlipCard");
            makeInterstitialDue(GameType::FlipCard);
            record.clear();

            manager().ShowInterStatialAds({.mode = mode, .then = AfterAd::Reload});
            EXPECT_TRUE(manager().StopPlay);
            wait(5);
            // Exactly one entry is the point here: an ad that reported its end twice would reload
            // the scene twice and leave two.
            EXPECT_THAT(record.scenes(), ElementsAre("FlipCard"));
            EXPECT_EQ(record.placements("interstitial").size(), outcome == std::string("fill") ? 1u : 0u);
            EXPECT_FALSE(manager().StopPlay || shows("LoadingScreen") || shows("LoadingWhenAds"));
        }
    }
}

TEST_F(SceneSwitch, AForcedInterstitialIgnoresThePacing) {
    launch("FlipCard");
    waitFor("an interstitial", MonetizationServices::Ads::HasInterstitialFixed);
    // An ad is loaded but the pacing still forbids it. Without this the test could pass on an ad
    // that was due anyway, and would prove nothing about the flag set below.
    ASSERT_FALSE(manager().ShouldShowAd());
    record.clear();
    manager().pakkaAdd = true;
    manager().ShowInterStatialAds({.then = AfterAd::Reload});
    wait(5);
    EXPECT_EQ(record.ads("interstitial"), 1);
    EXPECT_THAT(record.scenes(), ElementsAre("FlipCard"));
}

TEST_F(SceneSwitch, CountsDownBeforeTheInterstitial) {
    launch("FlipCard");
    makeInterstitialDue(GameType::FlipCard);
    // A full-screen panel of the game's own lies over the scene, so that the countdown has
    // something to cover. The check below needs the countdown to be topmost in the middle of the
    // screen.
    addBlocker(addCanvas(scenes::root(), "Hud"), "GameOver");
    scenes::root().add<ButtonManager>().ReplayFun();
    EXPECT_TRUE(ui::topmostAt({540, 960})->isWithin(*manager().LoadingWhenAds));
    // The digits 3 and 2 each get a wait of 0.72 s, so 1 is up at 1.44 s with no ad yet. Another
    // 0.3 s later, at 1.74 s, the ad must have been shown.
    for (const char* number : {"3", "2"}) {
        EXPECT_TRUE(shows(number));
        wait(0.72);
    }
    EXPECT_TRUE(shows("1"));
    EXPECT_EQ(record.ads("interstitial"), 0);
    wait(0.3);
    EXPECT_THAT(record.placements("interstitial"), ElementsAre("FlipCard"));
}

TEST_F(SceneSwitch, LoadsANameLeftBehindWhateverTheAction) {
    launch("FlipCard");
    manager().LoadSceneName = "Stamp";
    // The stored name wins over the action, although Continue asks for no scene. It must be
    // emptied once used, or the next switch would load the same scene again.
    manager().ShowInterStatialAds({.then = AfterAd::Continue});
    frames();
    EXPECT_EQ(scenes::activeName(), "Stamp");
    EXPECT_EQ(manager().LoadSceneName, "");
}

TEST_F(SceneSwitch, ReturnToTheForegroundFinishesVirEvuvsLevelOnce) {
    launch("Gameplay");
    int levels = 0;
    gameHooks->virEvuvNextLevel.subscribe(manager(), [&levels] { ++levels; });
    // Set once for two trips: the first return to the foreground finishes the level, and the
    // second must find nothing left to finish.
    manager().ISShortLoadingCofie = 3;
    for (int trip = 0; trip < 2; ++trip) {
        background();
        foreground();
        wait(0.2);
    }
    EXPECT_EQ(levels, 1);
}

TEST_F(LoadingScene, SendsAnUnknownNameBackToTheHub) {
    launch("Stamp");
    overlay().LoadGames("Nowhere");
    waitForLoad();
    EXPECT_EQ(scenes::activeName(), "GameSelection");
    EXPECT_FALSE(shows("HomeBtn"));
}

TEST_F(LoadingScene, ShowsItsInterstitialOnlyUnderTheRemoteSwitch) {
    for (const bool switchedOn : {false, true}) {
        remote("TimersResetAllGame", switchedOn ? "true" : "false");
        launch("Stamp");
        makeInterstitialDue(GameType::loadingAd);
        EXPECT_EQ(follow("HomeBtn"), "GameSelection");
        // The bool serves as the expected count: no interstitial with the switch off, one with it
        // on.
        EXPECT_EQ(record.ads("interstitial"), switchedOn);
        EXPECT_FALSE(AppConstants->IsMrectNotShwoing);
    }
    EXPECT_THAT(record.placements("interstitial"), ElementsAre("LoadingScene"));
}

TEST_F(LoadingScene, LiftsItsCoverWhenTheInterstitialFailsToShow) {
    remote("TimersResetAllGame", "true");
    remote("CanHideLoadingAfterInter", "true");
    service("interstitial", "show_fails");
    launch("Stamp");
    makeInterstitialDue(GameType::loadingAd);
    follow("HomeBtn");
    // The hub is already there, but the cover still hides it. As the ad never showed, the cover
    // has to lift without an ad's closing, and within 1.4 s.
    EXPECT_TRUE(shows("DummyLoading"));
    wait(1.4);
    EXPECT_FALSE(shows("DummyLoading"));
}

TEST_F(LoadingScene, GivesBackTheBannerThatItHeld) {
    remote("TimersResetAllGame", "true");
    remote("CanBigBannerAppeareOnloadingBeforeInter", "false");
    remote("CanbannerHideOnLoading", "true");
    launch("Stamp");
    EXPECT_TRUE(manager().CanBannerShowOnSplesh);
    // Cleared after the launch, so that the one banner counted below is the one given back when
    // the hold ends, within 0.3 s.
    record.clear();
    wait(0.3);
    EXPECT_FALSE(manager().CanBannerShowOnSplesh);
    EXPECT_EQ(record.ads("banner"), 1);
}

TEST_F(Overlay, SwitchesTheSettingsBackOnAtLaunch) {
    // These settings are stored the other way round: 0 is on and 1 is off. All four start switched
    // off, and the launch must write 0 over each.
    for (const char* key : {"sound", "music", "vibration", "CleanFruitFree"}) set(key, 1);
    launch("GameSelection");
    for (const char* key : {"sound", "music", "vibration", "CleanFruitFree"}) EXPECT_EQ(settings::getInt(key), 0);
    // The copy follows the stored number and not its own name: false means that sound is on.
    EXPECT_FALSE(AppConstants->isSound);
}

TEST_F(Overlay, VibratesForTheLengthsOfEachHapticOnlyWhileVibrationIsOn) {
    launch("GameSelection");
    GameUiController& overlay = *GameUiController::Ins;
    // Each haptic is paired with the pattern text that the journal should hold. In a text with
    // several numbers the order matters, as the lengths follow one another.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&overlay] { overlay.TapVibrateCustom(30); }, "30 ms"},
        {[&overlay] { overlay.TapPopVibrate(); }, "50 ms"},
        {[&overlay] { overlay.TapPeekVibrate(); }, "100 ms"},
        {[&overlay] { overlay.TapNopeVibrate(); }, "0 50 50 50 ms"},
        {[&overlay] { overlay.TapVibratePattern(); }, "40 40 40 40 ms, repeating"},
        {[&overlay] { overlay.TapVibrate(); }, "tap"},
        {[&overlay] { overlay.playVibrate(); }, "default"},
    };
    // The order counts: 0 lets the haptics through and 1 blocks them, and the loop ends at 1, so
    // the cancel further down is made with vibration off.
    for (const int vibration : {0, 1}) {
        manager().Vibration = vibration;
        for (const auto& [vibrate, pattern] : cases) {
            record.clear();
            vibrate();
            const std::vector<platform::JournalEntry> felt = record.all("vibrate");
            // This must be an ASSERT, because front() below may not be called on an empty vector.
            ASSERT_EQ(felt.size(), vibration == 0 ? 1U : 0U) << pattern << ", vibration " << vibration;
            if (vibration == 0) {
                EXPECT_EQ(felt.front()["pattern"], pattern);
            }
        }
    }

    // A pattern begun before the switch went off can still be stopped.
    record.clear();
    overlay.TapCancelVibrate();
    const std::vector<platform::JournalEntry> calls = record.all("call");
    EXPECT_TRUE(std::ranges::any_of(
        calls, [](const auto& call) { return call["service"] == "vibration" && call["name"] == "cancel"; }));
}

TEST_F(Overlay, ShowsTheButtonsThatEachSceneWants) {
    struct Case {
        const char* scene;
        bool home;
        bool next;
    };
    launch("GameSelection");
    for (const auto& [scene, home, next] : {Case{"PingBall", true, true}, Case{"Level7", true, false},
                                            Case{"TictacToe", false, false}, Case{"GameSelection", false, false}}) {
        open(scene);
        // The next-game button comes in late: it must still be missing after 1.9 s and, where the
        // scene wants it, be there after 2.2 s.
        wait(1.9);
        EXPECT_FALSE(shows("NextGameBtn")) << scene;
        wait(0.3);
        EXPECT_EQ(shows("HomeBtn"), home) << scene;
        EXPECT_EQ(shows("NextGameBtn"), next) << scene;
    }
}

// Follows the tiles from one to the next until a scene comes up a second time. The set then holds
// 51 different scenes, and the repeated one has to be the first. If it were another, the chain
// would run into a smaller ring and some games could never be reached again.
TEST_F(Overlay, NextGamesGoRoundAllTheTiles) {
    launch("GameSelection");
    std::set<std::string> visited;
    std::string scene = "Gameplay";
    while (visited.insert(scene).second) scene = shell::tileAfter(scene).scene;
    EXPECT_EQ(visited.size(), 51u);
    EXPECT_EQ(scene, "Gameplay");
}

TEST_F(Overlay, EachLockedNextGameCostsItsOwnReward) {
    launch("SteakerPeels");
    wait(2.5);
    // Each unlock leads into the next game, so the second round starts from Hammertap3d and not
    // from SteakerPeels. Each reward must set the key of its own tile.
    for (const auto& [scene, key] : {std::pair{"Hammertap3d", "Tile_Hammer3d"}, {"VizozEro", "Tile_VizozEro"}}) {
        EXPECT_EQ(settings::getInt(key), 0);
        EXPECT_EQ(follow("Lock"), scene);
        EXPECT_EQ(settings::getInt(key), 1);
    }
    EXPECT_EQ(record.ads("rewarded"), 2);
    EXPECT_EQ(record.events("SteakerPeels_to_Hammertap3d"), 1);
    // The unlock belongs to the tile's key. One stored under the button's name would be shared by
    // every game that the button leads to.
    EXPECT_FALSE(settings::has("NextGameBtn"));

    open("SteakerPeels");
    // The way to Hammertap3d is now open, so the plain button stands where the lock was and the
    // count of rewarded ads stays at two.
    EXPECT_EQ(follow("NextGameBtn"), "Hammertap3d");
    EXPECT_EQ(record.ads("rewarded"), 2);
}

TEST_F(Overlay, OffersTheNewerGameOnlyUnderTheRemoteSwitch) {
    launch("TictacToe");
    EXPECT_EQ(NextgameIcon::Instance->NameGamename, "Snooker FinalOld");
    remote("CanNewLevelOn", "true");
    // A second launch is needed for the icon to choose again under the changed switch.
    launch("TictacToe");
    EXPECT_EQ(NextgameIcon::Instance->NameGamename, "Snooker Final");
}

TEST_F(Overlay, ExitPanelStopsTimeAndLeavesThePopupFlagAsItWas) {
    launch("Gameplay");
    // The game may have a popup of its own open when the panel comes up. Closing the panel must
    // therefore put the flag back as it was, and not simply clear it.
    for (const bool popupOpen : {false, true}) {
        AppConstants->IsDialogueOpened = popupOpen;
        back();
        EXPECT_EQ(clock::timeScale(), 0);
        press("ExitNo");
        EXPECT_EQ(clock::timeScale(), 1);
        EXPECT_EQ(AppConstants->IsDialogueOpened, popupOpen);
    }
    // The last round left the flag true. Going home must clear it, as the popup goes with its
    // scene.
    follow("HomeBtn");
    EXPECT_FALSE(AppConstants->IsDialogueOpened);

    back();
    press("ExitYes");
    EXPECT_FALSE(running());
}

TEST_F(Overlay, AMediumRectangleStepsAsideForTheExitPanel) {
    launch("Gameplay");
    // The rectangle has to come back where it was, so two positions are tried. One that always
    // returned to a fixed place would fail in one of the rounds.
    for (const BannerPosition where : {BannerPosition::Bottom, BannerPosition::Center}) {
        MonetizationServices::Ads::ShowMrec(where);
        wait(1);
        back();
        EXPECT_FALSE(AdsManager::MRecStatus());
        press("ExitNo");
        EXPECT_EQ(clock::timeScale(), 1);
        EXPECT_TRUE(AdsManager::MRecStatus());
        EXPECT_EQ(AdsManager::StorePosition(), where);
        MonetizationServices::Ads::HideMrec();
    }
    // No rectangle was up before the panel opened, so closing the panel must not bring one out,
    // even though earlier rounds did show some.
    back();
    press("ExitNo");
    EXPECT_FALSE(AdsManager::MRecStatus());

    // One that the game takes away while the panel is open stays away.
    MonetizationServices::Ads::ShowMrec(BannerPosition::Center);
    back();
    MonetizationServices::Ads::HideMrec();
    press("ExitNo");
    EXPECT_FALSE(AdsManager::MRecStatus());
}

TEST_F(Overlay, APlayerWhoDoesNotAcceptThePolicyCanQuit) {
    // A launch without a scene name starts at the policy, which stays unanswered here. The back
    // key must offer the exit even so.
    launch();
    wait(1);
    back();
    press("ExitYes");
    EXPECT_FALSE(running());
}

TEST_F(Overlay, TurnsTheScreenAndIgnoresTheBackKeyInTheLandscapeGame) {
    launch("ReziZaredo");
    back();
    EXPECT_EQ(screen::orientation(), screen::Orientation::Landscape);
    EXPECT_FALSE(shows("ExitPanal"));
    overlay().LoadSelectionScreen();
    // The screen turns back a few frames after the hub is asked for, not within the call.
    frames(3);
    EXPECT_EQ(screen::orientation(), screen::Orientation::Portrait);
}

TEST_F(Overlay, AsksForARatingUntilItGetsAGoodOne) {
    launch("GameSelection");
    std::vector<int> askedAt;
    // The panel comes on visit 2, and three stars do not settle the matter, so it returns five
    // visits later, on visit 7. Four stars end the asking. The loop runs to 12 because that is
    // where a third request would fall at the same spacing.
    for (int visit = 1; visit <= 12; ++visit) {
        open("Stamp");
        follow("HomeBtn");
        wait(0.5);
        if (!shows("RateUsPanal")) continue;
        askedAt.push_back(visit);
        press(askedAt.size() == 1 ? "Star3" : "Star4");
        wait(1.5);
        EXPECT_FALSE(shows("RateUsPanal"));
    }
    EXPECT_THAT(askedAt, ElementsAre(2, 7));
    EXPECT_EQ(settings::getInt("RateUsTrue"), 1);
}

TEST_F(Overlay, BackClosesTheHubsSettingsOrRateUsBeforeItOffersTheExit) {
    launch("GameSelection");
    press("SettingsBtn");
    // Each press of back closes one thing only. The exit panel may not open behind the settings or
    // the rating, and comes only once neither is left.
    back();
    EXPECT_FALSE(shows("settingPanal"));
    EXPECT_FALSE(shows("ExitPanal"));
    EXPECT_EQ(record.events(R"({"SettingPanal":"Close"})"), 1);

    overlay().showRateus();
    ASSERT_TRUE(shows("RateUsPanal"));
    back();
    EXPECT_FALSE(shows("RateUsPanal"));
    EXPECT_FALSE(shows("ExitPanal"));

    back();
    EXPECT_TRUE(shows("ExitPanal"));
    // Back does not close the exit panel: it stays up and time stays stopped.
    back();
    EXPECT_TRUE(shows("ExitPanal"));
    EXPECT_EQ(clock::timeScale(), 0);
}

TEST_F(Overlay, OneRatingForAStarTappedTwiceOrTwoStarsBrushed) {
    launch("GameSelection");
    // Gives a point and not the button, so that the second tap lands on the same spot even if the
    // panel has changed by then.
    const auto starAt = [](int star) { return Spot(*findShown(fmt::format("Star{}", star))).point; };
    // Two fingers go down within one frame, so both stars get their press before either can close
    // the panel.
    const auto brushTwoStars = [&] {
        input::feed::fingerDown(0, starAt(4));
        input::feed::fingerDown(1, starAt(5));
        frames();
        input::feed::fingerUp(0);
        input::feed::fingerUp(1);
        frames();
    };
    const std::vector<std::pair<std::string, std::function<void()>>> cases{
        {"twice, 1 frame apart", [&] { tapTwice(*this, Spot(starAt(4)), 1); }},
        {"twice, 6 frames apart", [&] { tapTwice(*this, Spot(starAt(4)), 6); }},
        {"twice, 15 frames apart", [&] { tapTwice(*this, Spot(starAt(4)), 15); }},
        {"two stars brushed in one frame", brushTwoStars},
    };
    for (const auto& [taps, tapStars] : cases) {
        overlay().showRateus();
        waitFor("Star5");
        record.clear();
        tapStars();
        wait(2);
        EXPECT_EQ(record.events("Rate"), 1) << taps;
        EXPECT_EQ(std::ranges::count(record.all("call"), "review", [](const auto& call) { return call["service"]; }), 2)
            << taps << ": one request and one launch";
        // Forgets the rating, so that the next case starts unrated like the first.
        settings::setInt(InAppReview::ratedKey, 0);
    }
}

TEST_F(Overlay, IdlePanelWaitsForATouchlessSpellAndForOtherPanels) {
    launch("Stamp");
    ridesOutAds = false;
    wait(30);
    tap(atScreen(540, 900));
    // The tap after 30 s starts the spell anew. Counted from the launch this is 73 s, but only 43
    // s from the touch, which is still too short.
    wait(43);
    EXPECT_FALSE(shows("MrecIdlePanal"));
    back();
    // The spell runs on to about 48 s behind the exit panel, but the idle panel has to wait until
    // that one is gone.
    wait(5);
    EXPECT_FALSE(shows("MrecIdlePanal"));
    // Closed by a direct call, since a press on the panel's button would be a touch and start the
    // spell again. The idle panel then follows within 1.1 s.
    overlay().ExitOff();
    wait(1.1);
    EXPECT_TRUE(AppConstants->IsMrectNotShwoing);
    press("CloseIdlePanel");
    EXPECT_FALSE(shows("MrecIdlePanal") || AppConstants->IsMrectNotShwoing);
}

TEST_F(Overlay, IdlePanelCanBeClosedInLandscape) {
    launch("ReziZaredo");
    ridesOutAds = false;
    // Just over the 43 s that were too short in the test above, and enough for the panel to
    // appear.
    wait(46);
    press("CloseIdlePanel");
    EXPECT_FALSE(shows("MrecIdlePanal"));
}

} // namespace
} // namespace fb
