#pragma once

#include "engine/assets/sprite.hpp"
#include "engine/core/color.hpp"
#include "engine/core/component.hpp"
#include "engine/core/event.hpp"
#include "engine/core/math.hpp"
#include "engine/core/per_run.hpp"

namespace fb::vudad_azaror {

/// The hub through which the game's components report and learn what happens. It outlives the scene, so its
/// listeners subscribe `whileEnabled`.
struct Events {
    Event<> OnGameStarted;
    Event<> OnTouchDown;
    Event<> OnTouchUp;
    Event<> OnLineConnected;
    Event<> OnLineDisconnected;
    Event<> OnItemPicked;
    Event<> OnGameCompleteEarly;
    Event<> OnGameComplete;
    Event<> OnGameFailed;
    Event<Vec2> OnParticleHit;
    Event<bool> OnGamePaused;
    Event<> OnSceneLoaded;
    Event<> OnHintButtonClicked;
    /// The open hand, the closed hand and the colour of its shine.
    Event<Sprite, Sprite, Color> OnHandSkinInitialize;
    /// The change, where the coins start and end, their scatter in x and in y, and what follows.
    Event<int, Vec3, Vec3, Vec3, Vec3, Action> OnCoinUpdate;
    /// Has one handler at a time.
    Event<> OnCoinsNotAvailable;
};

inline PerRun<Events> events;

} // namespace fb::vudad_azaror
