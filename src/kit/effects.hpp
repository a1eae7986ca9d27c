#pragma once

#include "engine/assets/sprite.hpp"
#include "engine/core/object.hpp"
#include "kit/palette.hpp"

namespace fb {
class ParticleSystem;
}

// Sizes here are in pixels of the screen, wherever the effect is placed: in the world or on a canvas.
namespace fb::kit {

/// The order of the overlay canvas on which passing effects are drawn. The canvases of a game lie below it.
inline constexpr int effectsOrder = 90;

enum class Burst { Drops, Sparkles, Shards, Smoke, Confetti };

struct BurstLook {
    Burst kind = Burst::Drops;
    /// The kind's own colours if there are none.
    std::vector<Color> colors;
    /// How far it reaches.
    float radius = 200;
    int count = 18;
    /// In place of the kind's own picture.
    Sprite picture;
};

/// A burst that waits for `play`, for a scene that keeps its effects and moves them about.
ParticleSystem& addBurst(ObjectArg parent, std::string name, const BurstLook& look = {});
/// One burst over the whole scene, at a point of the world or on an object, which removes itself.
void burst(Vec3 worldPoint, const BurstLook& look = {});
void burst(ObjectArg at, const BurstLook& look = {});

/// Confetti from both sides of the screen: the way that a win is celebrated.
void celebrate();

struct FloatLook {
    float size = 64;
    Color color = colors::white;
};

/// A "+10" that rises from a point of the world or from an object, and fades.
void floatText(Vec3 worldPoint, std::string text, const FloatLook& look = {});
void floatText(ObjectArg at, std::string text, const FloatLook& look = {});
/// A large, tilted "Great!" with sparkles, at an offset from the middle of the screen.
void praise(std::string text, const Hue& hue = amber, Vec2 at = {0, 300});

/// A quick swell that draws the eye to something that changed. Calling it again in mid-swell is safe.
void bump(ObjectArg object, float swell = 0.15f);
/// Makes an object swell and shrink gently for as long as it is active.
void breathe(ObjectArg object, float swell = 0.05f);
/// Makes an object spring in whenever it is activated, in unscaled time.
void popInWhenShown(ObjectArg object);

} // namespace fb::kit
