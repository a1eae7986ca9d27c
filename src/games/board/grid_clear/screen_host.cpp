/*
 * Opens and closes the game's screens, plays popups in and out, and gates button presses. The
 * controller's start leads straight into a game, spawning the play screen from its template and
 * activating it. Activate and Deactivate keep the controller's stack of names in step with the
 * screens and leave a popup's animation to its PopupAnimation. The gate is a single flag shared by
 * the buttons that go through acceptClick.
 */
#include "games/board/grid_clear/screen_host.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/screen.hpp"
#include "engine/core/template.hpp"
#include "engine/ui/image.hpp"
#include "monetization/app/adjust_tracking_manager.hpp"
#include "monetization/app/services.hpp"
#include "shell/audio/sound_manager.hpp"

namespace fb::grid_clear {
namespace {

// As long as the popups' Close and FadeOut clips, which run 0.2 seconds. If it were shorter, the
// screen would vanish before they end.
constexpr float popOutTime = 0.2f;

} // namespace

std::string screenPath(std::string_view name) {
    return fmt::format("Prefabs/UIScreens/{}", name);
}

void GridClearGameController::awake() {
    if (!Instance) Instance = this;
    *gameMode = GameMode::CLASSIC;
    // Worked out in awake so that it is ready for CanvasScaleSetter::start.
    screenAspect = screen::height() / screen::width();
}

void GridClearGameController::OnPlayButtonPressed() {
    SoundManager::Instance->PlayClickGridClear();
    *gameMode = GameMode::ADVANCE;
    ActivateGridClearGamePlay();
}

void GridClearGameController::ActivateGridClearGamePlay() {
    // There is one play screen at a time; a call while it exists changes nothing.
    if (GridClearGamePlayScreen) return;
    farewell->setActive(false);
    GridClearGamePlayScreen = SpawnUIScreen("GamePlay");
    sendGameEvent("GridClear", "Start");
    AdjustTrackingManager->LevelStartEvent();
}

void GridClearGameController::DeactivateGridClearGamePlay() {
    if (GridClearGamePlayScreen) GridClearGamePlayScreen->destroy();
    farewell->setActive(true);
}

Object& GridClearGameController::SpawnUIScreen(std::string_view name) {
    Object& screen = instantiate(templates::require(screenPath(name)), UICanvas);
    screen.rect().setPlace(fillParent());
    ExtentionMethods::Activate(screen);
    return screen;
}

// A name already on the stack keeps its place. With "A" below "B", pushing "A" again leaves Peek
// at "B".
void GridClearGameController::Push(const std::string& name) {
    if (std::ranges::count(screenStack, name) == 0) screenStack.push_back(name);
}

// Removes the name wherever it stands, so screens may close in any order, and a name that is
// absent does no harm.
void GridClearGameController::Pop(const std::string& name) {
    std::erase(screenStack, name);
}

std::string GridClearGameController::Peek() const {
    return screenStack.empty() ? "" : screenStack.back();
}

void GridClearGameController::ProcessBackButton(std::string_view currentScreen) {
    if (currentScreen == "GameOver") ExtentionMethods::Deactivate(*gameOverScreen);
}

void ExtentionMethods::Activate(Object& screen) {
    screen.setActive(true).moveToFront();
    if (auto* popup = screen.get<PopupAnimation>()) popup->OnWindowAdded();
    GridClearGameController::Instance->Push(screen.name());
}

void ExtentionMethods::Deactivate(Object& screen) {
    if (auto* popup = screen.get<PopupAnimation>()) {
        popup->OnWindowRemove();
    } else {
        screen.setActive(false);
    }
    // The name leaves the stack at once, although an animated popup stays active until its closing
    // time is over.
    GridClearGameController::Instance->Pop(screen.name());
}

void PopupAnimation::awake() {
    if (BlackLayImage) BlackLayFadeAnimator = BlackLayImage->object().get<Animator>();
    if (WindowContent) PopupAnimator = WindowContent->get<Animator>();
    // ShowStartAnimation and OnWindowRemove use the dimming's animator after checking this flag
    // alone, so it must be false when there is none.
    if (!BlackLayFadeAnimator) UseBackgroundFadeEffect = false;
    if (!PopupAnimator) AnimateOnLoad = AnimateOnDestroy = false;
}

void PopupAnimation::OnWindowAdded() {
    // A popup reopened within 0.2 seconds of closing still has its removal pending, which would
    // switch it off again. The group is made interactable because closing made it deaf to input.
    removal_.stop();
    object().getOrAdd<CanvasGroup>().interactable = true;
    after(0, &PopupAnimation::ShowStartAnimation);
}

void PopupAnimation::ShowStartAnimation() {
    if (!AnimateOnLoad || !PopupAnimator) return;
    PopupAnimator->setTrigger("Open");
    if (UseBackgroundFadeEffect) BlackLayFadeAnimator->setTrigger("FadeIn");
}

void PopupAnimation::OnWindowRemove() {
    if (!AnimateOnDestroy || !PopupAnimator) {
        OnRemoveTransitionComplete();
        return;
    }
    // Its choice has been made, and the rescue's button in particular is now unlocked.
    object().getOrAdd<CanvasGroup>().interactable = false;
    PopupAnimator->setTrigger("Close");
    if (UseBackgroundFadeEffect) BlackLayFadeAnimator->setTrigger("FadeOut");
    removal_ = after(popOutTime, &PopupAnimation::OnRemoveTransitionComplete);
}

void PopupAnimation::OnRemoveTransitionComplete() {
    object().setActive(false);
}

void InputManager::awake() {
    if (!Instance) Instance = this;
    EnableTouch();
}

// Gives the state from before the call. Of two taps 0.1 seconds apart, the first gets true and
// shuts the gate for the default 0.25 seconds, and the second gets false. Without `lock` the delay
// is ignored.
bool InputManager::canInput(float delay, bool lock) {
    const bool wasOpen = *isTouchAvailable;
    if (wasOpen && lock) DisableTouchForDelay(delay);
    return wasOpen;
}

void InputManager::DisableTouchForDelay(float delay) {
    DisableTouch();
    // An earlier timer would otherwise open the gate in the middle of the new, possibly longer
    // delay.
    reopening_.stop();
    reopening_ = run(EnbaleTouchAfterDelay(delay));
}

Routine InputManager::EnbaleTouchAfterDelay(float delay) {
    co_await seconds(delay);
    EnableTouch();
}

bool acceptClick() {
    if (!InputManager::Instance->canInput()) return false;
    SoundManager::Instance->PlayClickGridClear();
    return true;
}

} // namespace fb::grid_clear
