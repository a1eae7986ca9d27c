/*
 * Puts passing effects on one shared overlay canvas, at screen points counted from its bottom left
 * corner.
 */
#include "kit/effect_layer.hpp"

#include "engine/core/scene.hpp"
#include "engine/ui/builders.hpp"
#include "kit/effects.hpp"

namespace fb::kit {

Object& placeEffect(std::string name, Vec2 screenPoint) {
    static Ref<Canvas> canvas;
    // The canvas is made on first use, and made anew once the old one is gone.
    if (!canvas) canvas = addCanvas(scenes::root(), "Effects", {.order = effectsOrder});
    return addBox(canvas, std::move(name), {.at = screenPoint, .anchor = anchor::bottomLeft});
}

Vec2 screenPointOf(Vec3 worldPoint) {
    const Camera* camera = Camera::findMain();
    return camera ? camera->worldToScreen(worldPoint) : Vec2{worldPoint};
}

} // namespace fb::kit
