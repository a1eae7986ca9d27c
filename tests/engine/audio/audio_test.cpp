/*
 * Plays clips through an AudioSource and checks when they begin, pause, loop and end. The fixture
 * collects the names sent through clipStarted, so a test can compare what was announced with what
 * the source says of itself. Time moves only when a test runs frames.
 */
#include "engine/audio/audio.hpp"
#include "engine/engine_test.hpp"

namespace fb {
namespace {

using testing::ElementsAre;

class AudioTest : public EngineTest {
protected:
    AudioTest() {
        audio::clipStarted->subscribe(scene(), [this](AudioClip clip, float) { started.push_back(clip.name()); });
    }

    const AudioClip jingle = "kit/win";
    // The base constructor has launched the application by now, so the scene is there to take the
    // speaker.
    AudioSource& source = addAudioSource(scene().addChild("Speaker"), {.clip = jingle});
    std::vector<std::string> started;
};

TEST_F(AudioTest, AClipLastsItsLengthWhateverTheMutingAndTheTimeScale) {
    clock::setTimeScale(0);
    source.setMuted(true).play();
    // wait rounds up to whole frames, by less than 0.017 s, so a margin of 0.05 s keeps this check
    // before the clip's end.
    wait(jingle.length() - 0.05);
    EXPECT_TRUE(source.isPlaying());
    wait(0.1);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, PitchAndLoopingChangeWhileItPlays) {
    source.setLoop(true).play();
    wait(0.2);
    source.setPitch(2);
    wait(0.2);
    // 0.2 s at pitch 1 and 0.2 s at pitch 2 make 0.2 + 0.4 = 0.6 s of the clip.
    EXPECT_NEAR(source.time(), 0.6f, 1e-3);
    wait(jingle.length() * 2);
    EXPECT_TRUE(source.isPlaying());
    source.setLoop(false);
    // At pitch 2, half the clip's length is enough for a full pass, so the clip ends wherever it
    // stood when looping was turned off.
    wait(jingle.length() / 2);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_THAT(started, ElementsAre("kit/win"));
}

TEST_F(AudioTest, ADelayedClipIsAnnouncedWhenItBegins) {
    source.playDelayed(0.5f);
    wait(0.45);
    // A source that waits out its delay already counts as playing. The waits are 27 and 3 frames,
    // together exactly half a second.
    EXPECT_TRUE(source.isPlaying() && started.empty());
    wait(0.05);
    EXPECT_THAT(started, ElementsAre("kit/win"));
}

TEST_F(AudioTest, PlayReplacesTheClipButNotTheOneShots) {
    source.playOneShot(jingle);
    source.play("kit/lose");
    source.play("kit/pop");
    wait(0.5);
    // The last clip is over, so the time is back at 0, but the one-shot still sounds and keeps
    // isPlaying true until stop ends it too.
    EXPECT_EQ(source.time(), 0);
    EXPECT_TRUE(source.isPlaying());
    source.stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_THAT(started, ElementsAre("kit/win", "kit/lose", "kit/pop"));
}

TEST_F(AudioTest, EveryKindOfPauseKeepsThePlace) {
    source.play();
    wait(0.2);
    source.pause();
    wait(2);
    EXPECT_FALSE(source.isPlaying());
    source.play();

    audio::setPaused(true);
    wait(2);
    EXPECT_TRUE(source.isPlaying());
    audio::setPaused(false);

    application().setBackground(true);
    wait(2);
    application().setBackground(false);
    wait(0.1);
    // 0.2 s before the pauses and 0.1 s after them; the three waits of 2 s add nothing.
    EXPECT_NEAR(source.time(), 0.3f, 1e-3);
}

TEST_F(AudioTest, AnInactiveSourceStopsAndStaysSilent) {
    source.setLoop(true).play();
    source.object().setActive(false);
    source.play();
    source.playOneShot(jingle);
    source.object().setActive(true);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(started.size(), 1u);
}

TEST_F(AudioTest, ASourceCanBeStartedWhileItsSceneIsBuilt) {
    // The scene is built when a frame runs, not inside load, so these handles bring the sources
    // out of the builder.
    static Ref<AudioSource> early;
    static Ref<AudioSource> automatic;
    scenes::define("Other", [](Object& root) {
        early = addAudioSource(root);
        early->play("kit/win");
        automatic = addAudioSource(root, {.clip = "kit/win", .playOnEnable = true});
    });
    scenes::load("Other");
    wait(0.2);
    EXPECT_GT(early->time(), 0);
    EXPECT_GT(automatic->time(), 0);
}

TEST_F(AudioTest, TheSpectrumShowsWhatIsHeard) {
    constexpr int bins = 256;
    constexpr float alarmHertz = 1480;
    source.play("shell/bomb_time_out");
    frames();
    const std::vector<float> heard = audio::spectrum(bins);
    // 1480 / 22050 * 256 is about 17.2, so the loudest bin has to be 17 or 18.
    EXPECT_NEAR(std::ranges::max_element(heard) - heard.begin(), alarmHertz / 22050 * bins, 1);

    source.setMuted(true);
    EXPECT_EQ(std::ranges::max(audio::spectrum(bins)), 0);
}

} // namespace
} // namespace fb
