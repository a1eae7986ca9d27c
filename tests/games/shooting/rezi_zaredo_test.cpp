/*
 * Plays the shooting range through its buttons and judges the outcome by the live GunFireMain
 * instance, the journal in record and the stored settings. The fixture launches the scene before a
 * test body runs, so that range() has an instance to dereference. The last test uses the bare
 * GameTest, because it has to look at the templates before the range is opened. Shots are counted
 * with PistalCounter, which runs on when another gun is chosen.
 */
#include "engine/assets/asset_error.hpp"
#include "engine/core/screen.hpp"
#include "engine/ui/image.hpp"
#include "games/shooting/rezi_zaredo/guns.hpp"
#include "harness/game_test.hpp"
#include "shell/flow/scene_names.hpp"

namespace fb::rezi_zaredo {
namespace {

struct ReziZaredo : GameTest {
    ReziZaredo() {
        launch("ReziZaredo");
        wait(1);
    }

    GunFireMain& range() { return *GunFireMain::Instance; }

    // The second of waiting comes before the finger goes down, so it adds nothing to the time in
    // which shots are counted.
    void fireFor(double seconds) {
        wait(1);
        down("Fire");
        wait(seconds);
        up();
    }
};

TEST_F(ReziZaredo, ASingleShotGunFiresOnceAndAnAutomaticKeepsFiring) {
    press("Gun0");
    fireFor(1);
    EXPECT_EQ(range().PistalCounter, 1);
    EXPECT_EQ(record.sounds("rezi_zaredo/pistol"), 1);
    press("Guns");
    press("RiflesTab");
    press("Gun10");
    fireFor(1);
    // The counter still holds the first gun's single shot, hence the minus one. fireRate is the
    // time between two shots: at 0.1 a hold of one second should give 10, and 8 to 12 would pass.
    EXPECT_NEAR(range().PistalCounter - 1, 1 / range().fireRate, 2);
    wait(0.1);
    // The first shot played the pistol's clip, so the current gun's clip has to account for every
    // shot but that one.
    EXPECT_EQ(record.sounds(range().GunFires->FireClip.name()), range().PistalCounter - 1);
    EXPECT_GT(record.events("Rifles_10"), 0);
    EXPECT_EQ(settings::getInt("CurrentGun"), 10);
}

TEST_F(ReziZaredo, EachTabShowsItsOwnGunsAndAHighlightedTabOnlyClicks) {
    struct Case {
        const char* tab;
        int gun;
        const char* path;
        const char* event;
    };
    for (const Case& tried :
         {Case{"ShotgunsTab", 17, "ReziZaredo/R/17", "Shortguns_17"},
          Case{"RiflesTab", 16, "ReziZaredo/S/16", "Rifles_16"}, Case{"RiflesTab", 9, "ReziZaredo/S/9", "Rifles_9"},
          Case{"PistolsTab", 8, "ReziZaredo/P/8", "Pistols_8"}}) {
        press(tried.tab);
        wait(0.6);
        // The list is remembered before the second tap. Finding the same object afterwards shows
        // that nothing was rebuilt, and one more vibration shows that the tap did arrive.
        const Ref<Object> list = range().currentLoadedObject;
        const int vibrations = record.vibrations();
        tap(tried.tab);
        wait(0.6);
        EXPECT_EQ(range().currentLoadedObject.get(), list.get()) << tried.tab;
        EXPECT_EQ(record.vibrations(), vibrations + 1) << tried.tab;

        EXPECT_EQ(gunPath(folderOf(tried.gun), tried.gun), tried.path);
        press("Gun" + std::to_string(tried.gun));
        EXPECT_EQ(record.events(tried.event), 1);
        EXPECT_TRUE(range().GunFires);
        press("Guns");
    }
    // The last case leaves the pistol tab chosen, so these three sprites depend on the order of
    // the cases above.
    EXPECT_EQ(range().Pistols->sprite(), range().Pistols1);
    EXPECT_EQ(range().Rifles->sprite(), range().RiflesD);
    EXPECT_EQ(range().ShotGuns->sprite(), range().ShotGunsD);
}

TEST_F(ReziZaredo, AMissingGunOnlyCounts) {
    range().ChangeGunFun(0, 99);
    fireFor(0.05);
    EXPECT_EQ(range().PistalCounter, 1);
    EXPECT_FALSE(range().canGunFire);
}

TEST_F(ReziZaredo, AClosingFadeCannotHideTheReopenedPanel) {
    press("Gun3");
    // The panel is reopened straight after the press that closes it. The second that follows gives
    // a late hide the time to show itself.
    range().ShowGunScroll();
    wait(1);
    EXPECT_TRUE(shows("Gun3"));
}

TEST_F(ReziZaredo, OpeningThePanelInMidShotEndsTheFlashAndTheFiring) {
    press("Gun3");
    wait(1);
    down("Fire");
    waitFor("the flash", [&] { return range().Splesh->activeSelf(); });
    range().ShowGunScroll();
    // The finger is still down here, so a count that stands still for a second is the panel's
    // doing and not that of a release.
    const int shots = range().PistalCounter;
    wait(1);
    EXPECT_FALSE(range().Splesh->activeSelf());
    EXPECT_EQ(range().PistalCounter, shots);
}

TEST_F(ReziZaredo, GoingHomeTurnsTheScreenBack) {
    EXPECT_EQ(screen::orientation(), screen::Orientation::Landscape);
    tap(*range().HomeBtn);
    wait(8);
    EXPECT_EQ(screen::orientation(), screen::Orientation::Portrait);
}

using ReziZaredoStart = GameTest;

TEST_F(ReziZaredoStart, TheArsenalIsReadByTheRangeAndADamagedOneIsAnErrorThatNamesTheFile) {
    // The collection starts without reading it, so that a damaged download cannot keep every game from starting.
    launch(shell::hubScene);
    EXPECT_FALSE(templates::find(gunPath(0, 0)));
    // A list that is well-formed JSON is refused as well as one that breaks off, so the contents
    // are checked and not the syntax alone.
    for (const char* damaged : {"", R"([{"name": "Pistol", "sound": "pistol"}])", "[{"}) {
        EXPECT_THAT([&] { defineArsenal(damaged); },
                    testing::ThrowsMessage<AssetError>(testing::HasSubstr(arsenalFile)))
            << damaged;
    }
    // The refused texts must leave nothing behind that keeps the real arsenal from being read now.
    open("ReziZaredo");
    wait(1);
    EXPECT_TRUE(templates::find(gunPath(0, 0)));
    EXPECT_TRUE(GunFireMain::Instance->currentLoadedObject);
}

} // namespace
} // namespace fb::rezi_zaredo
