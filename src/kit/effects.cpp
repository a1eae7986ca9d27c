/*
 * Builds short-lived texts that rise, fade and destroy themselves, and swells that play through an
 * object's Flex. Texts are placed by screen point, so a world point or an object is converted
 * first. Each swell has its own Flex cause, so a bump can run over a breath without stopping it.
 */
#include "kit/effects.hpp"

#include "engine/core/screen.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/ui.hpp"
#include "kit/buttons.hpp"
#include "kit/effect_layer.hpp"
#include "kit/flex.hpp"
#include "kit/labels.hpp"

namespace fb::kit {
namespace {

void riseAndVanish(Object& effect, float stay) {
    constexpr float fadeTime = 0.3f;
    tween::scale(effect, 1, 0.25f).from(0.3f).ease(Ease::OutBack).unscaled();
    // The rise spans the wait and the fade, so the text still moves as it vanishes: a stay of 0.5
    // gives 0.8 seconds.
    tween::anchoredMoveY(effect, 110, stay + fadeTime).relative().unscaled();
    tween::fade(effect.add<CanvasGroup>(), 0, fadeTime)
        .delay(stay)
        .unscaled()
        .onComplete(effect, &Object::destroy, 0.f);
}

void floatTextOnScreen(Vec2 point, std::string text, const FloatLook& look) {
    Object& effect = placeEffect("FloatingText", point);
    label(effect, "Label", std::move(text), {}, {.size = look.size, .color = look.color, .outline = ink.main});
    riseAndVanish(effect, 0.5f);
}

/// Runs an effect now if the object is showing, and again each time that it is shown.
template <class Play>
void whenShown(Object& object, Play play) {
    auto& flex = object.getOrAdd<Flex>();
    flex.shown.subscribe(flex, [&flex, play] { play(flex); });
    // An object that is already enabled raises no event now, so the effect is also played
    // directly; on one that is not live, Flex::animate does nothing.
    play(flex);
}

} // namespace

void floatText(Vec3 worldPoint, std::string text, const FloatLook& look) {
    floatTextOnScreen(screenPointOf(worldPoint), std::move(text), look);
}

void floatText(ObjectArg at, std::string text, const FloatLook& look) {
    floatTextOnScreen(ui::screenPosition(at), std::move(text), look);
}

void praise(std::string text, const Hue& hue, Vec2 at) {
    // Two at once could not be read, so the newer one takes over.
    static Ref<Object> showing;
    if (showing) showing->destroy();
    Object& effect = placeEffect("Praise", screen::size() / 2.f + at).setLocalAngle(7);
    showing = effect;
    const Text& words = label(effect, "Label", std::move(text), {.size = {780, 200}},
                              {.size = 140, .color = hue.light, .outline = ink.main});
    // Half the laid-out width puts the sparkles past the end of the words: 500 wide gives 310.
    icon(effect, "Sparkles", "kit/sparkles", {.at = {words.layout().size().x / 2 + 60, 60}, .size = {130, 130}});
    riseAndVanish(effect, 0.9f);
}

void bump(ObjectArg object, float swell) {
    // Starts at the full swell, 1.15 by default, and settles to 1; a repeat replaces the running
    // motion.
    object->getOrAdd<Flex>().animate(Flex::Bump, Vec2{1 + swell}, Vec2{1}, 0.25f);
}

void breathe(ObjectArg object, float swell) {
    whenShown(*object, [swell](Flex& flex) {
        flex.animate(Flex::Breath, Vec2{1}, Vec2{1 + swell}, 0.7f)
            .ease(Ease::InOutSine)
            .loops(tween::forever, Loop::Yoyo);
    });
}

void popInWhenShown(ObjectArg object) {
    // The panel code repeats this 0.28 as openingSeconds, so the two change together.
    whenShown(*object,
              [](Flex& flex) { flex.animate(Flex::Entrance, Vec2{0.7f}, Vec2{1}, 0.28f).ease(Ease::OutBack); });
}

} // namespace fb::kit
