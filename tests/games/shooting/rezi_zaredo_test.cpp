#include "engine/core/screen.hpp"
#include "games/shooting/rezi_zaredo/guns.hpp"
#include "harness/game_test.hpp"

namespace fb::rezi_zaredo {
namespace {

struct ReziZaredo : GameTest {
    ReziZaredo() {
        launch("ReziZaredo");
        wait(1);
    }

    GunFireMain& range() { return *GunFireMain::Instance; }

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
    EXPECT_NEAR(range().PistalCounter - 1, 1 / range().fireRate, 2);
    wait(0.1);
    EXPECT_EQ(record.sounds(range().GunFires->FireClip.name()), range().PistalCounter - 1);
    EXPECT_GT(record.events("Rifles_10"), 0);
    EXPECT_EQ(settings::getInt("CurrentGun"), 10);
}

TEST_F(ReziZaredo, AMissingGunOnlyCounts) {
    range().ChangeGunFun(0, 99);
    fireFor(0.05);
    EXPECT_EQ(range().PistalCounter, 1);
    EXPECT_FALSE(range().canGunFire);
}

TEST_F(ReziZaredo, AClosingFadeCannotHideTheReopenedPanel) {
    press("Gun3");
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

} // namespace
} // namespace fb::rezi_zaredo
