/*
 * Drives the launched mode with presses, drags and simulated waiting, then checks sound, reloads,
 * clouds, panels and pen input. The tests call begin() first, because the controllers and managers
 * are reached through static instances that belong to the running scene. What cannot be seen on an
 * object, such as vibrations, loaded scenes and reported events, is read from the record. Where a
 * test counts only part of a run, it clears the record just before that part.
 */
#include "engine/core/scene.hpp"
#include "modes/zorb/decor/character.hpp"
#include "modes/zorb/decor/sky.hpp"
#include "modes/zorb/progress/player_and_badges.hpp"
#include "modes/zorb/shell/persistent_state.hpp"
#include "modes/zorb/shell/sounds_manager.hpp"
#include "modes/zorb/shell/ui_controller.hpp"
#include "zorb_test.hpp"

namespace fb::zorb {
namespace {

using ZorbShell = ZorbTest;

// A level without a tutorial, whose hint button is shown.
constexpr int plainLevel = 2;

TEST_F(ZorbShell, OnlyTheClickVibratesAndTheMusicKeepsStillWhileItIsOff) {
    begin(plainLevel);
    ZorbSoundsManager& sounds = *ZorbSoundsManager::instance;
    // The stored switch is inverted: 1 turns the sounds off and 0 turns them on, as the volumes 0
    // and 1 in the character test show.
    settings::setInt(keys::sound, 1);
    record.clear();
    sounds.PLAY_MY_SOUND(sounds.clickSound);
    sounds.PLAY_MY_SOUND(sounds.lineSound);
    frames(2);
    // Asserted rather than expected, because the next line indexes the first vibration.
    ASSERT_EQ(record.vibrations(), 1);
    EXPECT_EQ(record.all("vibrate")[0]["pattern"], "50 ms");
    EXPECT_FALSE(sounds.clickSound->isPlaying());
    EXPECT_FALSE(sounds.lineSound->isPlaying());

    settings::setInt(keys::music, 1);
    // A volume between silence and full lets a wrongly started fade show in either direction.
    sounds.BG_Sound->setVolume(0.3f);
    for (void (ZorbSoundsManager::*fade)() :
         {&ZorbSoundsManager::fadeInTheBgMusic, &ZorbSoundsManager::fadeOutTheBgMusic,
          &ZorbSoundsManager::stopTheBgMusic}) {
        (sounds.*fade)();
        // A fade changes the volume over time, so checking straight after the call could miss one.
        wait(1.2);
        EXPECT_FLOAT_EQ(sounds.BG_Sound->volume(), 0.3f);
    }
}

TEST_F(ZorbShell, ACharacterSoundPlaysOnceAndFollowsTheModeSound) {
    begin(plainLevel);
    Object& once = scenes::root().addChild("Once");
    auto& singer = once.add<DogAnimationController>();
    singer.play_sound_once = true;
    singer.play_the_sound("zorb/click");
    AudioSource& source = once.require<AudioSource>();
    EXPECT_TRUE(source.isPlaying());
    wait(3);
    // The clip must have ended by itself here, or the silence after the second call would prove
    // nothing.
    ASSERT_FALSE(source.isPlaying());
    singer.play_the_sound("zorb/click");
    EXPECT_FALSE(source.isPlaying());

    Object& again = scenes::root().addChild("Again");
    auto& player = again.add<DogAnimationController>();
    player.play_the_sound("shell/music_zorb");
    AudioSource& music = again.require<AudioSource>();
    settings::setInt(keys::sound, 1);
    frames(1);
    EXPECT_EQ(music.volume(), 0);
    settings::setInt(keys::sound, 0);
    frames(1);
    EXPECT_EQ(music.volume(), 1);
}

TEST_F(ZorbShell, AReloadAskedForByALevelHappensOnce) {
    begin(plainLevel);
    Object& holder = scenes::root().addChild("Character");
    holder.add<DogAnimationController>().show_the_ad();
    wait(0.5);
    UI_Controller::instance->interstitialCallback();
    wait(1);
    // One entry comes from begin() and one from the reload. A second reload, from the character's
    // request and the interstitial callback both acting, would make it three.
    EXPECT_EQ(std::ranges::count(record.scenes(), std::string(classicScene)), 2);
}

TEST_F(ZorbShell, CloudsLevelOutAndOnlyThoseWithoutAFixedSpeedTakeTheNewRange) {
    begin(plainLevel);
    Object& bank = scenes::root().addChild("Bank").setLocalAngle(35);
    auto& sky = bank.add<AirPlane_Clouds>();
    sky.cloudsParent = bank;
    for (const bool fixed : {true, false}) {
        Object& cloud = bank.addChild("Cloud").setLocalAngle(20);
        auto& drift = cloud.add<cloudsScript>();
        drift.is_fix_speed = fixed;
        drift.is_revert_threshold = true;
        drift.speed = 2;
        drift.min = 5;
        drift.max = 6;
        drift.threshold_value = 1;
        drift.reset_value = -0.5f;
        sky.clouds.emplace_back(cloud);
        // The two lists run in parallel: index 0 is the cloud with the fixed speed, index 1 the
        // one without.
        sky.clouds_script.emplace_back(drift);
    }
    frames(1);
    EXPECT_EQ(sky.clouds_script[0]->speed, 2);
    // One frame is enough for the free cloud to swap its speed of 2 for one from its range of 5 to
    // 6.
    EXPECT_GE(sky.clouds_script[1]->speed, 5);

    // The shared instance is pointed at this sky before the reset, so that a lookup through it
    // finds the clouds made here.
    AirPlane_Clouds::instance = sky;
    sky.reset_clouds();
    wait(1.5);
    EXPECT_NEAR(bank.localAngle(), 0, 0.01);
    for (const Ref<Object>& cloud : sky.clouds) EXPECT_NEAR(cloud->localAngle(), 0, 0.01);
    EXPECT_EQ(sky.clouds_script[0]->speed, 2);
    EXPECT_GE(sky.clouds_script[1]->speed, -3);
    EXPECT_LE(sky.clouds_script[1]->speed, -1);
}

TEST_F(ZorbShell, APanelsBackdropHoldsThePenBackLikeAButton) {
    const Spot backdrop = atScreen(540, 420);
    const struct {
        const char* scene;
        const char* opener;
    } panels[] = {{classicScene, "Shop"}, {badgeScene, "Profile"}, {badgeScene, "Pencils"}};
    for (const auto& [scene, opener] : panels) {
        begin(plainLevel, scene);
        // The panels that the start put away are hidden only now.
        wait(1);
        // Switched on by hand so that pressing "Pencils" does not depend on what start-up left
        // active.
        if (scene == badgeScene) UI_Controller::instance->pencils_btn->setActive(true);
        press(opener);
        wait(1);
        down(backdrop);
        frames(2);
        // The flag must hold while the finger rests on the backdrop and clear after the release,
        // or the pen would stay blocked.
        EXPECT_TRUE(ZorbPersistentState::instance->isAnyButtonDown) << opener;
        up();
        frames(2);
        EXPECT_FALSE(ZorbPersistentState::instance->isAnyButtonDown) << opener;
    }
}

TEST_F(ZorbShell, TheLineIsHeardOnlyOnceTheFingerHasMovedMoreThanTheThreshold) {
    begin(plainLevel);
    const AudioSource& line = *ZorbSoundsManager::instance->lineSound;
    const Vec2 start{540, 900};
    down(atScreen(start));
    frames(2);
    // Both offsets count from the start. The second step moves the finger just 1 unit, from 20 to
    // 21, yet it is heard, so the distance is not taken from frame to frame.
    for (const auto& [moved, heard] : {std::pair{20.f, false}, std::pair{21.f, true}}) {
        move(atScreen(start + Vec2{0, moved}));
        frames(1);
        EXPECT_EQ(line.isPlaying(), heard) << moved;
    }
    // The finger is still down but no longer moves, which is enough to end the sound.
    wait(0.5);
    EXPECT_FALSE(line.isPlaying());
    up();
}

TEST_F(ZorbShell, APressRightAfterAReleaseDrawsNothing) {
    begin(plainLevel);
    LineController& pen = *LineController::instance;
    down(atScreen(540, 900));
    frames(2);
    up();
    frames(1);
    // This press follows the release by one frame and is ignored. The later one, after a further
    // 0.1 seconds, starts a stroke at the same spot.
    down(atScreen(540, 900));
    frames(1);
    EXPECT_FALSE(pen.isDragging);
    up();
    wait(0.1);
    down(atScreen(540, 900));
    frames(1);
    EXPECT_TRUE(pen.isDragging);
    up();
}

TEST_F(ZorbShell, TheReplayFlagLastsOnlyForTheLoadThatTheReplayButtonStarted) {
    begin(4);
    win();
    goOn("Replay");
    EXPECT_TRUE(*ZorbPersistentState::isLevelRestarted);
    goOn("ModeHome");
    // Drops the starts reported so far, so that the count below covers just this entry into the
    // mode.
    record.clear();
    goOn("ZORB");
    EXPECT_FALSE(*ZorbPersistentState::isLevelRestarted);
    EXPECT_EQ(reported("Start"), 1);
}

} // namespace
} // namespace fb::zorb
