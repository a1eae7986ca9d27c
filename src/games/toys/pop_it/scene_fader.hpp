#pragma once

#include "engine/core/core.hpp"

namespace fb {
class Image;
}

namespace fb::pop_it {

inline constexpr auto galleryScene = "Pop it Gallary";

/// Fades the screen to black on the way to another scene.
class SceneFader : public Component {
public:
    static inline Ref<SceneFader> instance;

    void EndScene(std::string name);
    void EndSceneWithName(int buildIndex);
    /// Fades to black, and then clears the screen at once.
    void EndFader();

    Ref<Image> FadeImg;
    Ref<Object> loadingText;
    float fadeSpeed = 1.5f;
    float fadeSpeed2 = 1.5f;

private:
    void awake() override;
    void update() override;
    void clearScreen();
    Routine fadeToBlack(float speed, Action then);

    bool sceneStarting = true;
};

/// The target of an animation's event, which leaves for the gallery.
class AnimEvent : public Component {
public:
    void AnimEventCalled() { PopitSceneLoad(); }
    void PopitSceneLoad() { SceneFader::instance->EndScene(galleryScene); }
};

} // namespace fb::pop_it
