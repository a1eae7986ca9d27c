#pragma once

#include "engine/assets/sprite.hpp"
#include "engine/core/color.hpp"
#include "engine/core/math.hpp"
#include "engine/tween/curve.hpp"

#include <vector>

namespace fb {

/// A value that is drawn anew for each particle: `{0.5f, 1}`, or a single number for all.
struct Range {
    constexpr Range(float value = 0) : min(value), max(value) {}
    constexpr Range(float min, float max) : min(min), max(max) {}

    float min;
    float max;
};

struct ParticleBurst {
    float time = 0;
    int count = 0;
};

/// Where particles are born, and which way they leave.
enum class EmitShape {
    /// From a disc in x and y, straight outwards.
    Circle,
    /// The same from its rim alone.
    Ring,
    /// From a ball, straight outwards.
    Sphere,
    /// From `box`, in the plane of x and y, within `spread` of `heading`.
    Fan,
    /// From a disc across z, within `spread` of the object's z axis.
    Cone,
};

/// Lengths are in the emitter's own units, so on a canvas they are pixels. Times are seconds and angles degrees.
struct ParticleOptions {
    /// Each particle takes one of these. With none, it is a dot.
    std::vector<Sprite> sprites;
    /// Each particle takes one of these.
    std::vector<Color> colors;

    /// How many leave at once when it plays.
    int burst = 0;
    std::vector<ParticleBurst> laterBursts;
    /// Particles a second.
    float rate = 0;
    /// How long the rate lasts; at 0, until it is stopped.
    float duration = 0;
    /// Starts over after each `duration`.
    bool loop = false;

    EmitShape shape = EmitShape::Circle;
    float radius = 0;
    Vec3 box{0};
    float heading = 90;
    /// To either side.
    float spread = 25;

    Range life = 1;
    Range speed = 1;
    /// The width. The height follows the sprite.
    Range size = 0.2f;
    Range angle;
    Range spin;
    /// Flips over and over, like falling paper, by this many degrees a second.
    Range tumble;
    /// Downwards, or upwards if it is negative.
    float gravity = 0;
    /// The rate at which speed is lost, a second.
    float drag = 0;
    /// Above 0, a particle's x axis points along its path and grows by the way that it covers in this time.
    float stretch = 0;

    // These multiply a particle's own values, from 0 at its birth to 1 at its end.
    Curve sizeOverLife{{0, 1}};
    Curve alphaOverLife{{0.6f, 1}, {1, 0}};
    /// Evenly spaced.
    std::vector<Color> colorOverLife;

    bool additive = false;
    /// In the world. On a canvas the order is that of the tree.
    int order = 0;
    /// Particles move with the emitter, in place of being left behind.
    bool local = false;
    bool unscaled = false;
    /// Plays whenever it is shown.
    bool autoPlay = true;
    /// Begins as if it had been running for a while.
    bool prewarm = false;
    /// Destroys its object once it has played and its last particle is gone.
    bool destroyWhenDone = false;
    int maxParticles = 1000;
};

} // namespace fb
