/*
 * Checks the scene in which a player picks a game: the policy and splash before it, the tiles with
 * their locks, order and pictures, and the settings panel. The tests press named tiles and then
 * compare the active scene, the reported events and the stored settings. Each launch builds the
 * hub from the remote values and settings of that moment, so a test sets these first and launches
 * again to see a change or to show that something was kept.
 */
#include "engine/audio/audio.hpp"
#include "engine/input/feed.hpp"
#include "engine/ui/ui.hpp"
#include "harness/taps.hpp"
#include "shell/hub/game_selection.hpp"
#include "shell/hub/tiles.hpp"
#include "shell/install.hpp"
#include "shell/shell_test.hpp"

#include <fmt/ranges.h>

#include <numeric>

namespace fb {
namespace {

using testing::AnyOf;
using testing::ElementsAre;

// Adds short ways to the live hub and its scroll position. hub() looks the object up on each call,
// because a change of scene replaces it, and it needs the hub to be loaded.
class Hub : public ShellTest {
protected:
    static GameSelection& hub() { return *GameSelection::find(); }
    static float scrollY() { return hub().ContentRect->rect().anchoredPosition().y; }

    // The position counts from zero, so 99 stands for Level100. It is captured by value, as the
    // hook is still called after this function has returned.
    void launchWithVeveviZoreziAt(int position) {
        onLaunch = [position] { gameHooks->veveviZoreziPosition = [position] { return position; }; };
        launch("GameSelection");
    }
};

TEST_F(Hub, SplashWaitsForThePolicyAndThenRunsItsCourse) {
    launch();
    // The splash does not run while the policy is open, so these 12 s count for nothing. After the
    // acceptance the hub must stay hidden for 8.1 s and be there by about 8.5 s.
    wait(12);
    EXPECT_FALSE(shell::isHubRevealed());
    press("Accept");
    wait(8.1);
    EXPECT_FALSE(shell::isHubRevealed());
    wait(0.4);
    EXPECT_TRUE(shell::isHubRevealed());
}

TEST_F(Hub, OpeningASceneCutsTheSplashShortButNotThePolicy) {
    launch();
    // The request comes before the policy is accepted and must be kept until then. It then loads
    // within 1.5 s, where the full splash would take more than 8.
    shell::openScene("Stamp");
    wait(3);
    EXPECT_EQ(scenes::activeName(), "GameSelection");
    press("Accept");
    waitForLoad(1.5);
    EXPECT_EQ(scenes::activeName(), "Stamp");
}

TEST_F(Hub, ATileOpensItsGameAndTheListReopensWhereItWasLeft) {
    launch("GameSelection");
    press("ToysTab");
    // The list is still on its way after 0.1 s, but the tabs must already have changed colour, and
    // must keep it when the scrolling ends.
    wait(0.1);
    EXPECT_EQ(hub().toyimage->color(), hub().btncolorAc);
    EXPECT_EQ(hub().gameimage->color(), hub().btncolorDis);
    wait(0.5);
    EXPECT_EQ(scrollY(), 4556);
    EXPECT_EQ(hub().toyimage->color(), hub().btncolorAc);
    EXPECT_NEAR(ui::screenRect(findObject("Tile_teethGame")).max.y, ui::screenRect(hub().ScrollView).max.y, 0.5f);

    record.clear();
    follow("Tile_keyboard");
    EXPECT_THAT(record.scenes(), ElementsAre("LoadingScene", "keyboard"));
    EXPECT_EQ(record.events(R"({"Main_selection":{"Toye":{"keyboard":"_Clicked"}}})"), 1);
    EXPECT_EQ(AdjustTrackingManager->Game_id, 29);

    follow("HomeBtn");
    EXPECT_TRUE(shell::isHubRevealed());
    wait(2);
    EXPECT_EQ(scrollY(), 4556);
    EXPECT_EQ(hub().ContentRect->rect().size().y, 8768);
    // Coming home loads the hub a second time, which must not leave a second manager beside the
    // first.
    EXPECT_EQ(findComponents<GameManager>().size(), 1u);
}

TEST_F(Hub, EveryTileHasAPictureAndASceneOfTheCatalogue) {
    launch("GameSelection");
    // The two lists differ in length, so an index into one does not fit the other.
    EXPECT_EQ(hub().SelectionSiblingIndux.size(), 62u);
    EXPECT_EQ(hub().SelectionBtn.size(), 51u);
    for (const shell::Tile& tile : shell::tiles()) EXPECT_TRUE(Sprite::exists(tile.picture)) << tile.picture;
}

TEST_F(Hub, ALockedTileOpensForGoodOnlyAfterItsReward) {
    service("rewarded", "close_early");
    launch("GameSelection");
    press("Tile_FigetPopit");
    wait(3);
    EXPECT_EQ(scenes::activeName(), "GameSelection");

    service("rewarded", "fill");
    EXPECT_EQ(follow("Tile_FigetPopit"), "ShapePopit");
    // The new launch shows that the unlock was stored. The two rewarded ads are the one closed
    // early, which unlocked nothing, and the one that paid; this third visit adds none.
    launch("GameSelection");
    EXPECT_EQ(follow("Tile_FigetPopit"), "ShapePopit");
    EXPECT_EQ(record.ads("rewarded"), 2);
}

TEST_F(Hub, ARemoteSwitchOpensOneFamilyOfLocks) {
    remote("RewardOnOtherGameOnSelection", "false");
    launch("GameSelection");
    frames();
    // An enabled button here is a lock still in force. The switch is for the other family, so
    // these must stay locked.
    for (const auto& lock : hub().ToyRewardedCaller) EXPECT_TRUE(lock->CallingBtn->enabled());
    for (const auto& lock : hub().MiniRewardedCaller) EXPECT_FALSE(lock->CallingBtn->enabled());
}

TEST_F(Hub, MysteryBoxOpensOneGameAndReportsItAsItsOwn) {
    launch("GameSelection");
    press("Tile_MysteryBox");
    // Asks for a random game on top of the one that the press already asked for. The box must
    // still report a single click.
    hub().LoadRandomGame();
    waitForLoad();
    // The choice is random, so the test can only ask that the scene belongs to some tile.
    EXPECT_NE(shell::tileOf(scenes::activeName()), nullptr);
    EXPECT_EQ(record.events(R"({"MysteryBox":"Clicked"})"), 1);
    EXPECT_EQ(record.events("Main_selection"), 0);
}

TEST_F(Hub, MysteryBoxOpensALockedGameWithoutUnlockingIt) {
    launch("GameSelection");
    // With a single locked game to choose from, the random pick is certain.
    hub().SelectionBtn = {hub().MiniRewardedCaller.front()->CallingBtn};
    EXPECT_EQ(follow("Tile_MysteryBox"), "ShapePopit");
    EXPECT_EQ(record.ads("rewarded"), 0);
    EXPECT_EQ(settings::getInt("Tile_FigetPopit"), 0);
}

TEST_F(Hub, RemoteListsMoveTilesOneAfterAnotherAndHideSome) {
    // One entry for each of the 62 tiles, all in place but for the swap, which gives 2, 1, 0, 3
    // and so on up to 61.
    std::vector<int> order(62);
    std::iota(order.begin(), order.end(), 0);
    std::swap(order[0], order[2]);
    remote("HirarchyOrderNewBuild13", fmt::format(R"({{"HirarchyIndux":[{}]}})", fmt::join(order, ",")));
    remote("CanSelectionIcanHirarchyChange021", "true");
    remote("CanSelectionObejctOn", "true");
    launch("GameSelection");
    wait(1.5);

    const auto& tiles = hub().SelectionSiblingIndux;
    EXPECT_THAT((std::array{tiles[0]->siblingIndex(), tiles[1]->siblingIndex(), tiles[2]->siblingIndex()}),
                ElementsAre(2, 1, 0));
    // The test sets no list of tiles to show, so these two are hidden by the default one.
    EXPECT_FALSE(tiles[11]->isActive() || tiles[25]->isActive());
    EXPECT_TRUE(tiles[61]->isActive());
    EXPECT_FALSE(hub().GridLayoutgroup->enabled());
}

TEST_F(Hub, AShortRemoteListEndsTheTileRoutine) {
    // Only two entries for 62 tiles: the first tile is still hidden, but the routine stops where
    // the list ends and never gets to switching off the layout group.
    remote("HirarchyObejctOn", R"({"HirarchyIndux":[false,true]})");
    remote("CanSelectionObejctOn", "true");
    launch("GameSelection");
    wait(1.5);
    EXPECT_FALSE(hub().SelectionSiblingIndux[0]->isActive());
    EXPECT_TRUE(hub().GridLayoutgroup->enabled());
}

TEST_F(Hub, PicturesThatScrollAwayAreSwitchedOffAndComeBack) {
    remote("IconFruitMergOldOrNewOnSelection", "true");
    launch("GameSelection");
    // Two pictures share the tile and the remote switch picks the second. When the tile scrolls
    // back into view only that one may return, not both.
    const auto shown = [] {
        return std::array{hub().FruitMergIcon[0]->isActive(), hub().FruitMergIcon[1]->isActive()};
    };
    EXPECT_THAT(shown(), ElementsAre(false, true));
    press("ToysTab");
    wait(0.7);
    EXPECT_THAT(shown(), ElementsAre(false, false));
    EXPECT_FALSE(findObject("Tile_FigetSpinner")->child(0).isActive());
    press("GamesTab");
    wait(0.7);
    EXPECT_THAT(shown(), ElementsAre(false, true));
}

TEST_F(Hub, VeveviZorezisTileOpensTheCurrentLevelOrRestartsTheOrder) {
    launchWithVeveviZoreziAt(99);
    EXPECT_EQ(follow("Tile_VeveviZorezi"), "Level100");
    EXPECT_FALSE(settings::has("Level"));

    // Position 100 is past the last level, so the order restarts at 10, 20 or 30. With 20 stored,
    // Level21 opens.
    launchWithVeveviZoreziAt(100);
    follow("Tile_VeveviZorezi");
    EXPECT_THAT(settings::getInt("Level"), AnyOf(10, 20, 30));
    EXPECT_EQ(scenes::activeName(), fmt::format("Level{}", settings::getInt("Level") + 1));
}

TEST_F(Hub, VeveviZoreziSurvivesAShortOrEmptyOrder) {
    // Entry 2 of the list is 7 and opens Level7, so entries are level numbers as they stand. An
    // empty list falls back on the position: 4 opens Level5.
    remote("LevelsorderBulletV022", R"({"Level":[5,6,7]})");
    launchWithVeveviZoreziAt(2);
    EXPECT_EQ(follow("Tile_VeveviZorezi"), "Level7");
    EXPECT_EQ(settings::getInt("Level"), 2);

    remote("LevelsorderBulletV022", R"({"Level":[]})");
    launchWithVeveviZoreziAt(4);
    EXPECT_EQ(follow("Tile_VeveviZorezi"), "Level5");
}

TEST_F(Hub, GamesInPacksOpenWithOrWithoutThem) {
    remote("FruitMergGameTheme", "false");
    for (const char* delivery : {"ok", "slow", "fail"}) {
        service("packs", delivery);
        // Position 60 gives Level61 only when the pack arrives. With a slow or failed pack the
        // order restarts at 10, 20 or 30 instead, while FruitMerg opens in all three cases.
        launchWithVeveviZoreziAt(60);
        EXPECT_EQ(follow("Tile_FruitMerg"), "FruitMerg") << delivery;
        follow("HomeBtn");
        follow("Tile_VeveviZorezi");
        if (delivery == std::string("ok")) {
            EXPECT_EQ(scenes::activeName(), "Level61");
        } else {
            EXPECT_THAT(scenes::activeName(), AnyOf("Level11", "Level21", "Level31")) << delivery;
        }
    }
}

TEST_F(Hub, SettingsReachTheStoreTheCopiesAndTheSources) {
    launch("GameSelection");
    int switches = 0;
    gameHooks->soundSwitched.subscribe(manager(), [&switches] { ++switches; });
    press("SettingsBtn");
    // The first round switches everything off and stores 1, the second switches it back on and
    // stores 0. That makes two sound switches, but only one event for music going off.
    for (const int off : {1, 0}) {
        for (const char* row : {"Sound", "Music", "Vibration"}) press(row);
        for (const char* key : {"sound", "music", "vibration"}) EXPECT_EQ(settings::getInt(key), off) << key;
        EXPECT_THAT((std::array{manager().Sound, manager().Music, manager().Vibration}), testing::Each(off));
        // isHaptic is negated because it is true while vibration is on, whereas isSound and
        // isMusic are true while theirs is off.
        EXPECT_THAT(
            (std::array{AppConstants->isSound, AppConstants->isMusic, !AppConstants->isHaptic,
                        SoundManager::Instance->PopItAudio->muted(), SoundManager::Instance->BgAudioSource->muted()}),
            testing::Each(off == 1));
    }
    EXPECT_EQ(switches, 2);
    EXPECT_EQ(record.events(R"({"BgMusic":"Off"})"), 1);
    press("Close");
    EXPECT_FALSE(shows("settingPanal"));
}

TEST_F(Hub, ASecondTileTappedWhileTheFirstLaunchesIsNotTaken) {
    launch("GameSelection");
    // Both points are found beforehand, so that the second touch can be fed while the first tile
    // is launching, seven frames after its finger lifts at the latest.
    const Vec2 first = Spot(waitFor("Tile_GridClear")).point;
    const Vec2 second = Spot(waitFor("Tile_VirEvuv")).point;
    wait(1);
    record.clear();
    input::feed::fingerDown(0, first);
    frames();
    input::feed::fingerUp(0);
    frames(6);
    input::feed::fingerDown(0, second);
    frames();
    input::feed::fingerUp(0);
    wait(5);
    EXPECT_THAT(record.scenes(), ElementsAre("LoadingScene", "GridClear"));
    EXPECT_EQ(record.events("_Clicked"), 1);
}

TEST_F(Hub, ADoubleTapOnTheSettingsCloseOpensNoGameBeneath) {
    launch("GameSelection");
    for (const int gap : {1, 6, 15}) {
        press("SettingsBtn");
        const Vec2 close = Spot(waitFor("Close")).point;
        record.clear();
        // The first tap closes the panel, so the second may fall on the tile that lies beneath.
        // The gaps try it in the next frame, soon after and a quarter of a second later.
        tapTwice(*this, Spot(close), gap);
        wait(1);
        EXPECT_EQ(scenes::activeName(), "GameSelection") << gap;
        EXPECT_FALSE(shows("settingPanal")) << gap;
        EXPECT_EQ(record.events("_Clicked"), 0) << gap;
    }
}

TEST_F(Hub, TheVibrationSwitchIsFeltBothWaysAndThenStillsTheTilesAndTheOverlaysButtons) {
    const auto felt = [this] {
        std::vector<std::string> patterns;
        for (const platform::JournalEntry& entry : record.all("vibrate")) patterns.push_back(entry["pattern"]);
        return patterns;
    };
    launch("GameSelection");
    press("SettingsBtn");
    // The switch gives its pop even on the press that turns vibration off. The loop ends with it
    // off, which the first round below relies on.
    for (const int off : {1, 0, 1}) {
        record.clear();
        press("Vibration");
        EXPECT_EQ(settings::getInt("vibration"), off);
        EXPECT_THAT(felt(), ElementsAre("50 ms")) << "the switch's own pop, as it turns " << (off ? "off" : "on");
    }
    press("Close");

    for (const bool on : {false, true}) {
        if (on) {
            press("SettingsBtn");
            press("Vibration");
            press("Close");
        }
        // Cleared after the settings are closed, so that the switch's own pop is not counted with
        // the three buttons.
        record.clear();
        follow("Tile_PingBall");
        follow("NextGameBtn");
        follow("HomeBtn");
        if (on) {
            EXPECT_THAT(felt(), ElementsAre("20 ms", "20 ms", "20 ms")) << "the tile, the next game and home";
        } else {
            EXPECT_THAT(felt(), testing::IsEmpty());
        }
    }
}

TEST_F(Hub, GameMusicStartsSilentWhileMusicIsOff) {
    launch("GameSelection");
    press("SettingsBtn");
    SoundManager& sounds = *SoundManager::Instance;
    // The first press turns music off and the second turns it on again. A track started meanwhile
    // must be muted but still playing, not held back.
    for (const bool off : {true, false}) {
        press("Music");
        sounds.OnZoravoDrushBgSound();
        sounds.OnVirEvuvBgSound();
        EXPECT_EQ(sounds.BgAudioSourceVuzuVaDodev->muted(), off);
        EXPECT_EQ(sounds.BgAudioSourceVirEvuv->muted(), off);
        EXPECT_TRUE(sounds.BgAudioSourceVuzuVaDodev->isPlaying());
    }
}

} // namespace
} // namespace fb
