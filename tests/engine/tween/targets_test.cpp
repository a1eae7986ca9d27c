/*
 * Starts one tween through each shortcut for a component, along with an Animator, and lets them
 * all run for a second. The values are then compared exactly, as a finished tween must land on its
 * target.
 */
#include "engine/animation/animation.hpp"
#include "engine/audio/audio.hpp"
#include "engine/engine_test.hpp"
#include "engine/render/render.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/ui.hpp"

namespace fb {
namespace {

using TweenTargetTest = EngineTest;

TEST_F(TweenTargetTest, TheShortcutsFitTheEnginesComponents) {
    Camera& camera = addCamera(scene());
    const Ref<SpriteRenderer> ball = addSprite(scene(), {});
    Image& bar = addCanvas(scene(), "Canvas").object().addChild("Bar").add<Image>();
    AudioSource& music = scene().addChild("Music").add<AudioSource>();
    tween::cameraSize(camera, 5, 1);
    tween::color(ball, colors::black, 1).from(colors::clear);
    // Runs beside the color tween on the same sprite. As the later of the two it decides the
    // alpha, so the end is black at 0.5.
    tween::fade(ball, 0.5f, 1);
    tween::to(ball, &SpriteRenderer::size, {2, 3}, 1);
    // Targets may be given as a pointer as here, as a reference or as a Ref.
    tween::fill(&bar, 0.25f, 1);
    tween::anchoredMove(bar, {10, 20}, 1);
    tween::volume(music, 0, 1);
    const Sprite lit(Texture::create(1, 1));
    scene().add<Animator>(Clip().sprite(ball, {{0, lit}}).sprite(bar, {{0, lit}}).color(bar, {{1, colors::black}}));
    wait(1);

    EXPECT_EQ(camera.size, 5);
    EXPECT_EQ(ball->color, colors::black.withAlpha(0.5f));
    EXPECT_EQ(ball->size, Vec2(2, 3));
    EXPECT_EQ(ball->sprite, lit);
    EXPECT_EQ(bar.sprite(), lit);
    EXPECT_EQ(bar.color(), colors::black);
    EXPECT_EQ(bar.fillAmount(), 0.25f);
    EXPECT_EQ(bar.rect().anchoredPosition(), Vec2(10, 20));
    EXPECT_EQ(music.volume(), 0);
}

} // namespace
} // namespace fb
