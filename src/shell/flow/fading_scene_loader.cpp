/*
 * Wraps either kind of scene load in an action, starts the fade and runs the action after the
 * delay.
 */
#include "shell/flow/fading_scene_loader.hpp"

#include "engine/core/scene.hpp"
#include "engine/ui/screen_change.hpp"

namespace fb {

void FadingSceneLoader::LoadScene(const std::string& name) {
    // The name is captured by copy, because the load runs after the caller has returned.
    fadeOut([name] { scenes::load(name); });
}

void FadingSceneLoader::LoadScene(int buildIndex) {
    fadeOut([buildIndex] { scenes::load(buildIndex); });
}

void FadingSceneLoader::fadeOut(Action load) {
    ui::beginScreenChange(object());
    onFadeOut();
    fadingAnimator->setTrigger("FadeOut");
    after(fadeSeconds_, std::move(load));
}

} // namespace fb
