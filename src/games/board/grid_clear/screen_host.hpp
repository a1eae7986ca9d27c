#pragma once

#include "engine/core/object.hpp"
#include "engine/core/per_run.hpp"
#include "games/board/grid_clear/rules.hpp"

namespace fb {
class Animator;
class Image;
} // namespace fb

namespace fb::grid_clear {

/// The path of a screen's template.
std::string screenPath(std::string_view name);

/// Opens and closes the scene's screens. Each game has a play screen of its own.
class GridClearGameController : public Component {
public:
    static inline Ref<GridClearGameController> Instance;
    static inline PerRun<GameMode> gameMode{GameMode::CLASSIC};

    void OnPlayButtonPressed();
    void ActivateGridClearGamePlay();
    void DeactivateGridClearGamePlay();
    Object& SpawnUIScreen(std::string_view name);
    void Push(const std::string& name);
    void Pop(const std::string& name);
    std::string Peek() const;
    void ProcessBackButton(std::string_view currentScreen);

    /// The height over the width.
    float screenAspect = 1.775f;
    Ref<Object> UICanvas;
    Ref<Object> recueScreen;
    Ref<Object> gameOverScreen;
    /// Stands in for the board while there is no game, so that closing the game-over screen leaves no blank.
    Ref<Object> farewell;
    Ref<Object> GridClearGamePlayScreen;
    std::vector<std::string> screenStack;

private:
    void awake() override;
    void start() override { OnPlayButtonPressed(); }
};

inline GameMode currentMode() {
    return *GridClearGameController::gameMode;
}

namespace ExtentionMethods {

void Activate(Object& screen);
void Deactivate(Object& screen);

} // namespace ExtentionMethods

/// Plays a screen's window and its dimming in and out.
class PopupAnimation : public Component {
public:
    void OnWindowAdded();
    void ShowStartAnimation();
    void OnWindowRemove();
    void OnRemoveTransitionComplete();

    bool AnimateOnLoad = true;
    bool AnimateOnDestroy = true;
    bool UseBackgroundFadeEffect = true;
    Ref<Image> BlackLayImage;
    Ref<Object> WindowContent;
    Ref<Animator> PopupAnimator;
    Ref<Animator> BlackLayFadeAnimator;

private:
    void awake() override;

    TaskHandle removal_;
};

/// The gate that keeps a button from answering twice to a double tap.
class InputManager : public Component {
public:
    static inline Ref<InputManager> Instance;
    static inline PerRun<bool> isTouchAvailable{true};

    /// Whether the gate was open. With `lock` an open gate then shuts for the delay.
    bool canInput(float delay = 0.25f, bool lock = true);
    void DisableTouch() { *isTouchAvailable = false; }
    void EnableTouch() { *isTouchAvailable = true; }
    void DisableTouchForDelay(float delay);
    Routine EnbaleTouchAfterDelay(float delay);

private:
    void awake() override;

    TaskHandle reopening_;
};

/// How a button's handler begins: passes the gate and plays the click, or gives false.
bool acceptClick();

} // namespace fb::grid_clear
