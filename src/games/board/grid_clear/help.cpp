/*
 * Shows the help that suits the game mode: an animated hand, a card, or nothing for TIMED.
 * InGameHelp spawns the screen and remembers it, while HelpClassic moves the hand between the
 * shapes and the board. Closing a card switches it off, and its onDisable tells GridClearGamePlay,
 * which goes on to the basic help.
 */
#include "games/board/grid_clear/help.hpp"

#include "engine/settings/settings.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas.hpp"
#include "games/board/grid_clear/game_play.hpp"
#include "games/board/grid_clear/screen_host.hpp"

namespace fb::grid_clear {
namespace {

const Vec2 handOffset{0.2f, -0.4f};
constexpr int aboveTheHelp = 3;

} // namespace

void InGameHelp::StartHelp() {
    const GameMode mode = currentMode();
    if (mode == GameMode::CLASSIC || mode == GameMode::CHALLENGE) {
        ShowBasicHelp();
    } else if (mode != GameMode::TIMED) {
        const char* screen = mode == GameMode::BLAST ? bombHelpScreen : advanceHelpScreen;
        helpObject = GridClearGameController::Instance->SpawnUIScreen(screen);
        // A card counts as shown as soon as it is spawned, whereas the hand is recorded only in
        // StopHelp.
        settings::setInt("isHelpShown_" + nameOf(mode), 1);
    }
}

void InGameHelp::ShowBasicHelp() {
    // A second hand would be left behind when the help stops.
    if (helpObject && helpObject->name() == handHelpScreen) return;
    helpObject = GridClearGameController::Instance->SpawnUIScreen(handHelpScreen);
    helpObject->setParent(object(), Keep::LocalPose);
    GridClearGamePlay::Instance->isHelpOnScreen = true;
}

void InGameHelp::StopHelp() {
    // Only the hand is destroyed and recorded here; a card has its own close button.
    if (helpObject && helpObject->name() == handHelpScreen) {
        helpObject->destroy();
        settings::setInt(basicHelpShownKey, 1);
    }
    GridClearGamePlay::Instance->isHelpOnScreen = false;
    remove();
}

void HelpClassic::start() {
    after(0.05f, &HelpClassic::StartHelp);
}

void HelpClassic::StartHelp() {
    const Object& container = BlockShapeSpawner::Instance->object().child(0);
    // Both ends of the path are read once, so the hand does not follow a shape or board that moves
    // later.
    firstPosition = Vec2(container.position()) + handOffset;
    secondPosition = GridClearGamePlay::Instance->object().child("Game-Content").position();
    handImage->setActive(true);
    // The container can be empty, in which case the hand moves without a raised shape.
    if (container.childCount() > 0) container.child(0).add<Canvas>(CanvasOptions{.order = aboveTheHelp});
    tween::fade(object().require<CanvasGroup>(), 1, 0.5f);
    run(AnimateInLoop());
}

Routine HelpClassic::AnimateInLoop() {
    while (true) {
        handImage->setPosition(firstPosition);
        // One round takes 0.2 + 1 + 0.5 + 0.5 = 2.2 s, and the loop has no end of its own.
        co_await tween::move(handImage, secondPosition, 1).delay(0.2f);
        co_await tween::move(handImage, firstPosition, 0.5f).delay(0.5f);
    }
}

void HelpPopup::OnCloseButtonPressed() {
    if (acceptClick()) ExtentionMethods::Deactivate(object());
}

void HelpPopup::onDisable() {
    // A popup that goes down with its scene is still switched on, and must start nothing.
    if (!object().activeSelf() && GridClearGamePlay::Instance) GridClearGamePlay::Instance->OnHelpPopupClosed();
}

} // namespace fb::grid_clear
