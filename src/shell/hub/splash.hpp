#pragma once

#include "engine/core/object.hpp"
#include "kit/bars.hpp"
#include "shell/forward.hpp"

namespace fb {

class GameSelection;

/// Covers the hub on the run's first visit: it waits for the privacy policy, fills a bar and fades out in two stages.
/// Later visits show the hub at once, and the same sequence plays out unseen.
class SplashLoadingDummy : public Component {
public:
    static constexpr float firstFadeSeconds = 0.65f;
    static constexpr float secondFadeSeconds = 0.4f;

    void OnAccepted();
    /// Begins the fade.
    void Handle();
    /// Shows the hub as soon as the policy is accepted, and then runs an action.
    void skip(Action then);
    bool isHubShown() const { return hubShown_; }

    Ref<kit::Bar> LoadingBar;
    float LoadingDuration = 7;
    /// The first screen fades at the trigger "fade", and the second while its animator is enabled.
    Ref<Object> SpleshObject;
    Ref<Animator> FadeSpleshAnim;
    Ref<Object> SpleshObject2;
    Ref<Animator> FadeSpleshAnim2;

    /// The parts of the hub, in the order in which they are switched on.
    Ref<Object> ScrollObject;
    std::vector<Ref<Object>> ObjectActive;
    Ref<Object> HideObjectbaner;
    Ref<CanvasGroup> MyCanvauseGroup;
    Ref<Component> MyScrollrect;
    Ref<Object> AppOpenStanby;
    Ref<Object> Minigamestext;
    Ref<Image> miniGameImage;
    Ref<GameSelection> gameSlection;

private:
    void onEnable() override;
    void start() override;
    void onDisable() override;

    Routine load();
    Routine fadeOut();
    Routine skipOnceAccepted(Action then);
    void showHub();
    void finish();

    bool accepted_ = false;
    bool hubShown_ = false;
    bool OnlyCalledOnce = false;
};

/// A splash for a scene of its own: once the policy is accepted it fills a bar and loads build scene 1.
class DummySplashLoading : public Component {
public:
    void LoadSplash();

    Ref<kit::Bar> fillImage;
    float loadingDuration = 0;

private:
    void onEnable() override;
    void onDisable() override;
    Routine load();
};

/// The same, started by hand. It also ends the start-up window for app-open advertisements.
class SplashScript : public Component {
public:
    void StartLoading();
    void OnPolicyAccepted() { StartLoading(); }

    Ref<Object> loadingObj;
    Ref<kit::Bar> loadingFill;
    float loadingTime = 0;
};

} // namespace fb
