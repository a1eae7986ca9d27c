/*
 * Checks the shell's shared pieces one at a time: sounds, popups, camera effects, triggers and
 * small helpers. The fixture launches the Gameplay scene and adds a canvas, on which many of the
 * tests build what they need. They then let time pass and look at the state between steps, so a
 * wait often ends just before or just after a change. The two tests that need no scene skip the
 * fixture.
 */
#include "engine/audio/audio.hpp"
#include "engine/ui/ui.hpp"
#include "kit/kit.hpp"
#include "shell/audio/effect_table.hpp"
#include "shell/camera/fit_in_screen.hpp"
#include "shell/shell_test.hpp"

#include <numeric>

namespace fb {
namespace {

using testing::ElementsAre;

class Widgets : public ShellTest {
protected:
    void SetUp() override {
        launch("Gameplay");
        canvas = addCanvas(scenes::root(), "Canvas").object();
    }

    Ref<Object> canvas;
};

TEST(SoundEffects, AllHaveClips) {
    for (const shell::SoundEffect& effect : shell::soundEffects()) {
        EXPECT_TRUE(AudioClip::exists(fmt::format("shell/{}", effect.name))) << effect.name;
    }
}

TEST_F(Widgets, EffectsCutInOrWaitTheirTurn) {
    SoundManager& sounds = *SoundManager::Instance;
    sounds.PlayPencilDrawSound();
    sounds.PlayPopSound();
    // Number 4 does not displace the looping pencil clip, whereas number 3 below cuts in and ends
    // the loop.
    sounds.payTictacToeCrossSound(4);
    EXPECT_EQ(sounds.PopItAudio->clip().name(), "shell/pencil_draw");
    EXPECT_TRUE(sounds.PopItAudio->loop());

    sounds.payTictacToeCrossSound(3);
    EXPECT_EQ(sounds.PopItAudio->clip().name(), "shell/tictac_toe_cross_appre_3");
    EXPECT_FALSE(sounds.PopItAudio->loop());
}

TEST_F(Widgets, HubMusicFadesOutForAGameAndInAgainAtHome) {
    const AudioSource& music = *SoundManager::Instance->BgAudioSource;
    wait(0.5);
    EXPECT_FALSE(music.isPlaying());
    follow("HomeBtn");
    wait(1.1);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_EQ(music.volume(), SoundManager::Instance->BgAudioSourceVolume);
}

TEST_F(Widgets, APopupPlaysItsButtonsOutBeforeItCloses) {
    auto panel = kit::panel(canvas, "Popup", {});
    auto& popup = panel.object().add<DialogueBaseClass>();
    // The popup gets its animator and buttons before activation, because activating it sets the
    // buttons to scale 0 and starts them growing.
    popup.myAnimatorScript = panel.object().add<ButtonAnimator>();
    Object& second = panel.button("Second", {}).object();
    popup.myAnimatorScript->buttons = {panel.button("First", {}).object(), second};

    panel.object().setActive(true);
    EXPECT_TRUE(AppConstants->IsDialogueOpened);
    EXPECT_EQ(second.scale().x, 0);
    wait(0.7);
    EXPECT_EQ(second.scale().x, 1);

    bool wasStillOpen = false;
    // The callback reads the flag while the popup still counts as open. The panel is still active
    // after 0.45 seconds and gone by 0.6.
    popup.ClosePanel([&wasStillOpen] { wasStillOpen = AppConstants->IsDialogueOpened; });
    wait(0.45);
    EXPECT_TRUE(panel.object().isActive());
    wait(0.15);
    EXPECT_TRUE(wasStillOpen);
    EXPECT_FALSE(panel.object().isActive() || AppConstants->IsDialogueOpened);
}

TEST_F(Widgets, ReopeningAPopupCancelsItsClose) {
    SettingsPanel& popup = addSettingsPanel(canvas);
    popup.object().setActive(true);
    press("Sound");
    EXPECT_TRUE(AppConstants->isSound);
    // The stored number runs opposite to the flag: 0 is saved while isSound is true.
    EXPECT_EQ(settings::getInt("sound"), 0);

    popup.ClosePanel();
    frames();
    // Opening during the close must stop the fade, or the panel would end up hidden or partly
    // transparent.
    popup.OpenPanel();
    wait(0.3);
    EXPECT_TRUE(popup.object().isActive());
    EXPECT_EQ(popup.mainCanvasGroup->alpha(), 1);
}

TEST_F(Widgets, AHeartbeatKeepsBeating) {
    Object& heart = addBox(canvas, "Heart").setScale(0.7f);
    heart.add<HeartBeatAnimationEffect>();
    for (int beat = 0; beat < 3; ++beat) {
        // A beat must pass 0.769, just under 1.1 times the resting 0.7, and return to exactly 0.7,
        // so that no drift builds up.
        EXPECT_TRUE(waitUntil([&] { return heart.scale().x > 0.769f; }, 1));
        EXPECT_TRUE(waitUntil([&] { return heart.scale().x == 0.7f; }, 1));
    }
}

TEST_F(Widgets, AZoomingShakeEndsWhereTheCameraRested) {
    Camera& camera = Camera::main();
    const Vec3 rest = camera.object().position();
    auto& shake = camera.object().add<CameraShake>();
    shake.Shake(5, 1);
    shake.ZoomAndShake();
    wait(0.5);
    EXPECT_NE(camera.object().position(), rest);
    EXPECT_LT(camera.size, Camera::designSize);
    wait(0.7);
    EXPECT_EQ(camera.object().position(), rest);
    EXPECT_EQ(camera.size, Camera::designSize);
}

TEST_F(Widgets, AJoltStaysWithinItsReachAndASecondOneRestsWhereTheFirstWasCutOff) {
    Object& camera = Camera::main().object();
    const Vec3 rest = camera.position();
    auto& shake = camera.add<CameraShake>();
    shake.OnShakeCamera(0.3f, 0.1f);
    wait(0.1);
    EXPECT_NE(camera.position(), rest);
    EXPECT_LE(distance(camera.position(), rest), 0.1f + 1e-5f);
    const Vec3 displaced = camera.position();
    // The second shake takes the displaced position as its own rest, so the camera does not return
    // to the first one.
    shake.OnShakeCamera(0.3f, 0.1f);
    wait(0.5);
    EXPECT_EQ(camera.position(), displaced);
}

TEST_F(Widgets, CamerasFitTheScreen) {
    const auto& fit = canvas->add<FitCamera2D>();
    // Both results agree with showing at least 5.4 units of half width and 9.6 of half height: 5.4
    // / (1080 / 2400) is 12, while the second screen needs only 7.2 for its width and gets 9.6.
    EXPECT_FLOAT_EQ(fit.sizeFor({1080, 2400}), 12);
    EXPECT_FLOAT_EQ(fit.sizeFor({1536, 2048}), 9.6f);
    canvas->destroy();
    canvas->setActive(false);

    Camera::main().object().add<ScaleCamera>();
    frames();
    EXPECT_FLOAT_EQ(Camera::main().size, 5.69f);
    EXPECT_TRUE(FitInScreen::isTablet({1536, 2048}));
    EXPECT_FALSE(FitInScreen::isTablet({1000, 1450}));
}

TEST_F(Widgets, TriggersReportTheGameThatIsBeingLeft) {
    scenes::root().addChild("Triggers").add<EventOfGame>().object().add<events>("Lines", true);
    follow("HomeBtn");
    for (const char* event :
         {R"({"VirEvuv":"Start"})", R"({"VirEvuv":"End"})", R"({"Lines":"End"})", "GameTimeSpent"}) {
        EXPECT_EQ(record.events(event), 1) << event;
    }
}

TEST_F(Widgets, ShufflesKeepEveryElement) {
    for (const int count : {0, 1, 2, 60, 400}) {
        std::vector<int> sorted(count);
        std::iota(sorted.begin(), sorted.end(), 0);
        std::vector<int> list = sorted;
        Utilities::Shuffle(list);
        // Two elements have only one other order, so at that count the shuffle has to swap them.
        EXPECT_EQ(list != sorted, count >= 2);
        EXPECT_TRUE(std::ranges::is_permutation(list, sorted));
    }
}

TEST_F(Widgets, ProbabilityDrawsByWeight) {
    auto& weights = canvas->add<Probability>();
    weights.probability = {0, 0.25f, 0, 0.5f};
    weights.MakeCumulative();
    std::array<int, 4> draws{};
    for (int draw = 0; draw < 1000; ++draw) ++draws.at(weights.GetRandomFruit());
    // Sixty is nearly four standard deviations for 1000 draws at one half, so chance seldom breaks
    // the bound.
    const auto about = [](int count) { return testing::AllOf(testing::Gt(count - 60), testing::Lt(count + 60)); };
    // The weights add up to 0.75 and the missing 0.25 falls to index 0, which is therefore drawn
    // about 250 times despite its weight of 0.
    EXPECT_THAT(draws, ElementsAre(about(250), about(250), 0, about(500)));
}

TEST_F(Widgets, DelayedCallsShareOneWaitForEachExactLength) {
    EXPECT_EQ(&WaitFor::Seconds(0.5f), &WaitFor::Seconds(0.5f));
    // This is the next float above 0.5, so lengths are told apart without any rounding.
    EXPECT_NE(&WaitFor::Seconds(0.5f), &WaitFor::Seconds(0.50000006f));

    int calls = 0;
    for (const bool cached : {true, false, true}) {
        HelperFunctions::Invoke(canvas->require<Canvas>(), [&] { ++calls; }, 0.5f, cached);
    }
    wait(0.45);
    EXPECT_EQ(calls, 0);
    wait(0.1);
    EXPECT_EQ(calls, 3);
}

TEST(TryParseInt, TakesOnlyWholeNumbers) {
    // 7 is the fallback. It also answers for 2147483648, which is one more than a 32-bit int can
    // hold.
    const std::pair<const char*, int> cases[] = {{" 42 ", 42}, {"+5", 5}, {"-5", -5},       {"+-5", 7},
                                                 {"4x", 7},    {"", 7},   {"2147483648", 7}};
    for (const auto& [text, number] : cases) EXPECT_EQ(Extentions::TryParseInt(text, 7), number) << text;
}

} // namespace
} // namespace fb
