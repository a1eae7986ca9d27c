#include "engine/audio/audio.hpp"
#include "games/shooting/vevevi_zorezi/level_test.hpp"
#include "games/shooting/vevevi_zorezi/sound_manager.hpp"
#include "tuning/app_constants.hpp"

namespace fb::vevevi_zorezi {
namespace {

bool isHeard(int band) {
    const AudioSource& music = *sounds().BgAudiListAudio.at(band);
    return music.isPlaying() && !music.muted() && music.volume() > 0;
}

TEST_F(VeveviZorezi, MusicFollowsTheBandAndStaysBeyondTheLastOne) {
    startAt(31);
    for (const char* scene : {"Level31", "Level41"}) {
        scenes::load(scene);
        wait(1.2);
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

TEST_F(VeveviZorezi, TheExitPanelStopsPlayAndTheRateButtonOpensTheStorePage) {
    startAt(2);
    hud().ExitPanalShow();
    EXPECT_FALSE(controller().CanPlayOn);
    EXPECT_EQ(clock::timeScale(), 0);
    hud().ExitPanalHide();
    EXPECT_EQ(clock::timeScale(), 1);
    EXPECT_FALSE(controller().CanPlayOn);
    wait(0.15);
    EXPECT_TRUE(controller().CanPlayOn);

    hud().RateUsGameFun();
    EXPECT_EQ(settings::getInt("IsRated"), 1);
    const auto calls = record.all("call");
    EXPECT_TRUE(std::ranges::any_of(calls, [](const platform::JournalEntry& call) {
        return call["name"] == "open_address" &&
               call["params"].find("example.com/fiddlebox/store") != std::string::npos;
    }));
}

TEST_F(VeveviZorezi, AGiftIsReadyUnlessItsStoredTimeLiesAhead) {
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
