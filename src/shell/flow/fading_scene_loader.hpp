#pragma once

#include "engine/animation/animator.hpp"

namespace fb {

/// Changes scenes behind a fade: it sets the trigger "FadeOut" of its animator, and loads the scene once the fade has
/// had its time.
class FadingSceneLoader : public Component {
public:
    void LoadScene(const std::string& name);
    void LoadScene(int buildIndex);

    Ref<Animator> fadingAnimator;

protected:
    explicit FadingSceneLoader(float fadeSeconds) : fadeSeconds_(fadeSeconds) {}
    /// Runs as the fade begins.
    virtual void onFadeOut() {}

private:
    void fadeOut(Action load);

    float fadeSeconds_;
};

} // namespace fb
