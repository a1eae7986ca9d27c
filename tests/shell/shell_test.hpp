#pragma once

#include "harness/game_test.hpp"
#include "monetization/monetization.hpp"
#include "shell/shell.hpp"

namespace fb {

/// The whole application, with an empty scene in place of each game.
class ShellTest : public GameTest {
protected:
    static GameManager& manager() { return *GameManager::Instance; }
    static GameUiController& overlay() { return *GameUiController::Ins; }

    /// Waits until an interstitial is loaded, and makes this game's due.
    void makeInterstitialDue(GameType game);
    /// Presses a button that leads through the loading scene, and gives the scene that it ends in.
    std::string follow(const std::string& button);
};

} // namespace fb
