#pragma once

#include "engine/core/object.hpp"
#include "engine/core/per_run.hpp"

namespace fb {

/// Where the shell calls into the games. A component subscribes when it wakes, and is dropped when it is destroyed:
///
///     gameHooks->goingHome.subscribe(*this, &DrawSoundManager::BgSoundMute);
struct GameHooks {
    /// The hub scene is being built, on every visit. A game subscribes in its `install` to add its persistent objects.
    Event<Object&> buildingHub;
    /// The home button was pressed: a game that has music of its own stops it.
    Event<> goingHome;
    /// The stored "sound" setting was switched in the hub.
    Event<> soundSwitched;

    /// The application came back from Vir Evuv's own interstitial.
    Event<> virEvuvNextLevel;
    /// The interstitial between two of Zozev Adu's stages is over, or there was none.
    Event<> zozevAduNextStage;
    /// The player asked to play Zozev Adu's stage again.
    Event<> zozevAduRestartStage;

    /// Vevevi Zorezi's position in its level order. Its controller fills these in; the hub's tile and the level loader
    /// read the position, and set it back when the order has run out.
    std::function<int()> veveviZoreziPosition = [] { return 0; };
    Event<int> veveviZoreziRestartedAt;
};

inline PerRun<GameHooks> gameHooks;

} // namespace fb
