#pragma once

#include "engine/core/object.hpp"

namespace fb {

/// The replay buttons of game-over panels. Each clicks, and asks for an interstitial under the game's name.
class ButtonManager : public Component {
public:
    /// Reloads the scene, behind the countdown.
    void ReplayFun();
    /// Reloads the scene, behind the loading screen.
    void ReplayFunZozevAdu();
    /// Restarts Zozev Adu's stage at once, without waiting for the interstitial.
    void ReplayFunZozevAduRestartONCurrent();
};

} // namespace fb
