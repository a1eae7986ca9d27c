/*
 * Paints each particle as a unit sprite or dot, stretched and placed by a transform of its own.
 * draw and paint share paintParticles, which reads the particles in the space they are simulated
 * in and works out their look from age and options without changing them.
 */
#include "engine/particles/particle_system.hpp"
#include "engine/render/painter.hpp"

namespace fb {
namespace {

using Particle = ParticleSystem::Particle;

// Expects a share from 0 to 1. With three stops, 0.75 gives place 1.5, halfway between the second
// and the third; at 1 the index is the last stop, and the min keeps its neighbour inside the list.
Color colorAt(const std::vector<Color>& stops, float share) {
    if (stops.empty()) return colors::white;
    const float place = share * static_cast<float>(stops.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return lerp(stops[index], stops[std::min(index + 1, stops.size() - 1)], place - std::floor(place));
}

const Sprite* spriteOf(const Particle& particle, const ParticleOptions& options) {
    if (options.sprites.empty()) return nullptr;
    // The index was drawn at birth, and the list may have become shorter since.
    return &options.sprites[std::min(particle.sprite, static_cast<int>(options.sprites.size()) - 1)];
}

/// The plane that the particles are drawn in, as the world's vectors for one unit of their own x and y.
struct Facing {
    Vec3 right;
    Vec3 up;

    Vec3 toWorld(Vec2 vector) const { return right * vector.x + up * vector.y; }
    // Undoes toWorld for vectors in the plane, given axes that are perpendicular and equally long.
    // With a right of length 2, 4 world units along it give 8 / 4 = 2.
    Vec2 flatten(Vec3 vector) const { return Vec2{dot(vector, right), dot(vector, up)} / dot(right, right); }
};

} // namespace

void ParticleSystem::draw(Painter& painter) {
    paintParticles(painter, colors::white);
}

void ParticleSystem::paint(Painter& painter) {
    painter.setAdditive(additive);
    paintParticles(painter, color);
}

void ParticleSystem::paintParticles(Painter& painter, Color tint) const {
    const Mat4 space = spaceToWorld();
    const View& view = painter.view();
    const float unit = length(space[0]);
    // flatten() would divide by zero.
    if (unit == 0) return;
    // Flat particles lie in the plane of their space and turn with it. Otherwise they face the
    // view and take only their scale from the space.
    const bool flat = canvas() || (view.orthographic && view.forward.z > 0.999f);
    const Facing facing = flat ? Facing{space[0], space[1]} : Facing{view.right * unit, view.up * unit};

    for (const Particle& particle : particles_) {
        const float share = clamp01(particle.age / particle.life);
        const Sprite* sprite = spriteOf(particle, options);
        Vec2 size{particle.size * particle.scale * options.sizeOverLife.evaluate(share)};
        if (sprite && *sprite) size.y *= sprite->pixelSize().y / sprite->pixelSize().x;
        // The factor swings between 1 and -1, so the height shrinks to nothing and then comes back
        // mirrored.
        if (particle.tumble != 0) size.y *= direction(particle.tumble * particle.age).x;

        float angle = particle.angle;
        if (options.stretch > 0) {
            // Brought into the particle's own units, because toWorld applies the scale again
            // below. The path replaces angle and spin.
            const Vec2 velocity = facing.flatten(space * Vec4{particle.velocity, 0});
            angle = angleOf(velocity);
            size.x += length(velocity) * options.stretch;
        }
        const Vec2 along = direction(angle);
        painter.setTransform({{facing.toWorld(along * size.x), 0},
                              {facing.toWorld(perpendicular(along) * size.y), 0},
                              {0, 0, 1, 0},
                              space * Vec4{particle.position, 1}});

        Color shade = tint * particle.color * colorAt(options.colorOverLife, share);
        shade.a *= options.alphaOverLife.evaluate(share);
        if (sprite) {
            painter.sprite(*sprite, Rect::around({0, 0}, {1, 1}), shade);
        } else {
            painter.circle({0, 0}, 0.5f, {.color = shade});
        }
    }
}

} // namespace fb
