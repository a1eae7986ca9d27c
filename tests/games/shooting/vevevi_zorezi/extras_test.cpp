/*
 * Covers what surrounds the shooting: the music, the lesson for a locked weapon, the two exit
 * panels and the timed gifts. A level is started through the shared fixture, buttons are pressed,
 * and the result is read from the panels on view, the controller's flags, the clock's time scale
 * and the journal. The exit tests finish with a real shot, since a flag alone would not prove that
 * the game takes input again.
 */
#include "engine/audio/audio.hpp"
#include "games/shooting/vevevi_zorezi/level_test.hpp"
#include "games/shooting/vevevi_zorezi/sound_manager.hpp"
#include "tuning/app_constants.hpp"

namespace fb::vevevi_zorezi {
namespace {

// A band can be silent because it is stopped, muted or at volume zero, so all three are ruled out.
bool isHeard(int band) {
    const AudioSource& music = *sounds().BgAudiListAudio.at(band);
    return music.isPlaying() && !music.muted() && music.volume() > 0;
}

TEST_F(VeveviZorezi, MusicFollowsTheBandAndStaysBeyondTheLastOne) {
    startAt(31);
    for (const char* scene : {"Level31", "Level41"}) {
        scenes::load(scene);
        wait(1.2);
        // Level41 expects the same band as Level31, the last one there is. Every band is asked, so
        // an earlier one that plays on underneath fails too.
        for (int band = 0; band < DarErerevSoundManager::bandCount; ++band)
            EXPECT_EQ(isHeard(band), band == 3) << scene;
    }
    sounds().SoundOffsetfromHome();
    wait(1.1);
    EXPECT_FALSE(isHeard(3));
}

TEST_F(VeveviZorezi, TheRemoteSwitchAndTheSettingEachSilenceTheMusic) {
    for (const bool remotely : {true, false}) {
        startAt(1);
        AppConstants->DaRoroduABTextSoundOnOf = !remotely;
        AppConstants->isMusic = !remotely;
        scenes::reload();
        wait(1.2);
        EXPECT_FALSE(isHeard(0)) << remotely;
        quit();
    }
}

TEST_F(VeveviZorezi, ALockedWeaponIsTaughtOnItsLevelWithOneFreeShot) {
    startAt(6);
    // The flag is cleared when the level has already begun, so the scene is loaded once more to
    // start with the lesson still to come.
    controller().BazukaToturialDone = false;
    scenes::reload();
    wait(1.2);
    press("Lesson");
    frames(2);
    EXPECT_TRUE(controller().BazukaToturialDone);
    EXPECT_EQ(controller().BazukaCount, 1);
    EXPECT_EQ(controller().currentBullet, BulletType::bazuka);
    EXPECT_FALSE(shows("LessonCover"));
}

// Searches the journalled platform calls for an opened address. The match is by substring, so
// whatever follows the store's path may vary.
bool openedTheStorePage(const Record& record) {
    return std::ranges::any_of(record.all("call"), [](const platform::JournalEntry& call) {
        return call["name"] == "open_address" && call["args"].find("example.com/fiddlebox/store") != std::string::npos;
    });
}

TEST_F(VeveviZorezi, TheExitPanelStopsTheGameAndItsButtonsWorkByTouch) {
    startAt(2);
    // Both counts are taken before the panel opens, so that advertisements shown while the level
    // started do not disturb the comparisons.
    const int mrecsShown = record.ads("mrec");
    const int mrecsHidden = record.ads("mrec", "hide");
    press("Pause");
    EXPECT_TRUE(shows("ExitMenu"));
    EXPECT_FALSE(controller().CanPlayOn);
    EXPECT_EQ(clock::timeScale(), 0);
    EXPECT_EQ(record.ads("mrec"), mrecsShown + 1);

    press("CloseMrec");
    // This flag is true while the banner is on view and false once it is closed, whatever its name
    // says.
    EXPECT_FALSE(AppConstants->IsMrectNotShwoing);
    EXPECT_EQ(record.ads("mrec", "hide"), mrecsHidden + 1);
    EXPECT_FALSE(shows("CloseMrec"));

    press("Rate");
    EXPECT_EQ(settings::getInt("IsRated"), 1);
    EXPECT_TRUE(openedTheStorePage(record));
    EXPECT_TRUE(shows("ExitMenu"));
    EXPECT_EQ(clock::timeScale(), 0);

    press("Resume");
    EXPECT_FALSE(shows("ExitMenu"));
    EXPECT_EQ(clock::timeScale(), 1);
    // The clock runs again when the press returns, but CanPlayOn follows up to 0.15 seconds later,
    // and a shot has to wait for it.
    EXPECT_FALSE(controller().CanPlayOn);
    wait(0.15);
    EXPECT_TRUE(controller().CanPlayOn);
    const int loaded = shooter().ammo;
    shoot(90);
    EXPECT_EQ(shooter().ammo, loaded - 1);

    // Closing the banner holds for one visit: the next pause shows it and its button again, and
    // Resume takes it away as well.
    press("Pause");
    EXPECT_TRUE(shows("CloseMrec"));
    EXPECT_TRUE(AppConstants->IsMrectNotShwoing);
    press("Resume");
    EXPECT_FALSE(AppConstants->IsMrectNotShwoing);
    press("Pause");
    press("Quit");
    EXPECT_FALSE(running());
}

TEST_F(VeveviZorezi, TheBackKeyTradesTheLevelsExitPanelForTheOverlaysOwn) {
    startAt(2);
    press("Pause");
    back();
    EXPECT_TRUE(shows("ExitPanal"));
    EXPECT_FALSE(shows("ExitMenu"));
    EXPECT_FALSE(AppConstants->IsMrectNotShwoing);
    EXPECT_EQ(clock::timeScale(), 0);
    // Time is still stopped by the overlay's panel, and a tap on Pause beneath it must not bring
    // the level's own panel back.
    tap("Pause");
    EXPECT_FALSE(shows("ExitMenu"));

    press("ExitNo");
    EXPECT_EQ(clock::timeScale(), 1);
    EXPECT_TRUE(controller().CanPlayOn);
    const int loaded = shooter().ammo;
    shoot(90);
    EXPECT_EQ(shooter().ammo, loaded - 1);
}

TEST_F(VeveviZorezi, AGiftIsReadyUnlessItsStoredTimeLiesAhead) {
    // Gift times are stored in ticks, ten million to the second. The gift is set 20,000,000 ticks
    // ahead, so it is refused now and ready after 2.5 seconds. A name with no stored time, or with
    // text that is no number, counts as ready.
    constexpr Ticks second = 10'000'000;
    set("Damaged", std::string("soon"));
    startAt(1);
    EXPECT_TRUE(controller().GiftAvalible("Gift"));
    EXPECT_TRUE(controller().GiftAvalible("Damaged"));
    controller().NextGiftTimeSet("Gift", clock::fileTime() + 2 * second);
    EXPECT_FALSE(controller().GiftAvalible("Gift"));
    wait(2.5);
    EXPECT_TRUE(controller().GiftAvalible("Gift"));
}

} // namespace

} // namespace fb::vevevi_zorezi
