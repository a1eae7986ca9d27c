/*
 * Small components for the game's screens: one sets how the canvas scales, two hide their object
 * some time after it is enabled, and the option panel's buttons just pass the click gate.
 */
#include "games/board/grid_clear/utilities.hpp"

#include "engine/particles/particle_system.hpp"
#include "engine/ui/canvas.hpp"
#include "games/board/grid_clear/game_play.hpp"
#include "games/board/grid_clear/screen_host.hpp"
#include "shell/util/helpers.hpp"

namespace fb::grid_clear {
namespace {

constexpr float tallAspect = 1.86f;
constexpr float effectTime = 0.5f;

void hideAfter(Component& component, float delay) {
    HelperFunctions::Invoke(component, callback(component.object(), &Object::setActive, false), delay);
}

} // namespace

void CanvasScaleSetter::start() {
    // A screen of 2400 by 1080 has an aspect of 2.22, so the canvas scales by width and its sides
    // are not cut off. At 1920 by 1080 it is 1.78, and scaling by height stays.
    if (GridClearGameController::Instance->screenAspect > tallAspect) MyCanavsa->match = 0;
}

void AutoDisable::onEnable() {
    hideAfter(*this, destroyAfterTime);
}

void AssingColorAndOffParticle::onEnable() {
    const GridClearGamePlay& play = *GridClearGamePlay::Instance;
    // The index must lie within ParticleColor, or at() throws.
    ColorHoding = play.ParticleColor.at(play.ColorIndux);
    if (ColorHoding != startColor) startColor = gradientStart = gradientEnd = ColorHoding;
    for (const auto& particles : Startcolorparti) {
        // The colour is set before play, so that the burst starts with it.
        particles->options.colors = {startColor};
        particles->play();
    }
    for (const auto& particles : GradientColorParticle) particles->options.colorOverLife = {gradientStart, gradientEnd};
    hideAfter(*this, effectTime);
}

void OptionPanel::OnMessagesButtonPressed() {
    acceptClick();
}

void OptionPanel::OnShareButtonPressed() {
    acceptClick();
}

} // namespace fb::grid_clear
