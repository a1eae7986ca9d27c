/*
 * Keeps the looks of the HUD as plain data, which `UiManager::applyTheme` copies onto texts and
 * images.
 */
#pragma once

#include "engine/assets/sprite.hpp"
#include "kit/palette.hpp"

namespace fb::vir_evuv {

/// The colours and button pictures of the game. As it is made, it is the night theme.
struct DayNightModeTheme {
    Color baseLineColor = rgb(0xA39EFA);
    Color lineTraceColor = kit::amber.light;
    Color successLineColor = kit::mint.light;
    Color failureLineColor = rgb(0xFF5C7A);
    Color backgroundColor = colors::black;
    Color levelNumTextColor = colors::white;
    Color tutorialTextColor = colors::white;
    Color tutorialHintLineColor = rgb(0x9DEBFF);

    Sprite tutorialBtnSprite = "vir_evuv/question";
    Sprite settingsSprite = "kit/gear";
    Sprite hintSprite = "kit/bulb";
    Sprite skipSprite = "kit/skip";
    Sprite retrySprite = "kit/replay";
    Sprite gotItUiBtnSprite = "kit/check";
    Sprite nextUiBtnSprite = "kit/next";
    Sprite crossUiBtnSprite = "vir_evuv/cross";
    Sprite tickUiBtnSprite = "kit/check";
    Sprite hintVideoIconSprite = "kit/video";
    Sprite skipVideoIconSprite = "kit/video";
};

// Names the eight colours and no sprite, so the sprites keep their defaults and day and night
// share the same pictures. A colour added to the struct without a line here would show its night
// value by day. The designated initialisers must stay in the order in which the members are
// declared.
inline DayNightModeTheme dayTheme() {
    return {.baseLineColor = kit::cream.lip,
            .lineTraceColor = kit::sky.main,
            .successLineColor = kit::mint.main,
            .failureLineColor = kit::coral.main,
            .backgroundColor = kit::cream.main,
            .levelNumTextColor = kit::ink.main,
            .tutorialTextColor = kit::ink.main,
            .tutorialHintLineColor = kit::amber.main};
}

} // namespace fb::vir_evuv
