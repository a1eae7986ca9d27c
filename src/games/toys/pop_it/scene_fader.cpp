/*
 * Darkens a full-screen image towards black and then runs a given action, which either loads
 * another scene or hides the image again. One coroutine does the fading for all three ways out.
 */
#include "games/toys/pop_it/scene_fader.hpp"

#include "engine/ui/image.hpp"

namespace fb::pop_it {

void SceneFader::awake() {
    if (instance) {
        object().destroy();
        return;
    }
    instance = this;
    FadeImg->object().setScale(Vec3{screen::size(), 0});
}

void SceneFader::update() {
    // The exchange lowers the flag, so the image is hidden on the first update and not again.
    if (std::exchange(sceneStarting, false)) clearScreen();
}

void SceneFader::clearScreen() {
    FadeImg->setColor(colors::clear);
    FadeImg->setEnabled(false);
}

void SceneFader::EndScene(std::string name) {
    sceneStarting = false;
    run(fadeToBlack(fadeSpeed, [text = loadingText, name = std::move(name)] {
        text->setActive(true);
        scenes::load(name);
    }));
}

void SceneFader::EndSceneWithName(int buildIndex) {
    sceneStarting = false;
    run(fadeToBlack(fadeSpeed, [buildIndex] { scenes::load(buildIndex); }));
}

void SceneFader::EndFader() {
    run(fadeToBlack(fadeSpeed2, callback(*this, &SceneFader::clearScreen)));
}

Routine SceneFader::fadeToBlack(float speed, Action then) {
    constexpr float blackEnough = 0.97f;
    FadeImg->setEnabled(true);
    while (true) {
        // The step is a share of what is left, so progress slows near black and 0.97 has to count
        // as done. At speed 1.5, a frame of 0.02 s covers 3% of the rest.
        FadeImg->setColor(lerp(FadeImg->color(), colors::black, clamp01(speed * clock::delta())));
        if (FadeImg->alpha() >= blackEnough) break;
        co_await nextFrame();
    }
    then();
}

} // namespace fb::pop_it
