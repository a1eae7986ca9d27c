#pragma once

#include "engine/particles/particle_options.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/canvas_drawable.hpp"

#include <span>

namespace fb {

/// An emitter and its particles, in the world or, below a canvas, as a part of that. Hiding it clears it.
/// Its chance is its own: an effect never changes what a game draws from `dice()`.
class ParticleSystem : public Renderer, public CanvasDrawable {
public:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age;
        float life;
        /// The emitter's scale at its birth.
        float scale;
        float size;
        float angle;
        float spin;
        float tumble;
        Color color;
        int sprite;
    };

    explicit ParticleSystem(ParticleOptions settings = {});

    /// May be changed while it runs, but for `additive` and `order`, which by then are the renderer's own.
    ParticleOptions options;
    float playbackSpeed = 1;

    /// These two also reach the systems below this one. Playing starts the emission over and keeps the particles.
    void play();
    /// Ends the emission, and lets the particles live on.
    void stop();
    /// Lets out some particles at once.
    void emit(int count);

    bool isEmitting() const { return emitting_; }
    bool isPlaying() const { return emitting_ || !particles_.empty(); }
    /// In the space of the emitter if they are local, or else in that of the canvas or the world.
    std::span<const Particle> particles() const { return particles_; }

    void draw(Painter& painter) override;
    void paint(Painter& painter) override;
    bool isShownBy(const Camera& camera) const override;

private:
    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;

    void beginEmission();
    void simulate(float delta);
    void runEmission(float delta);
    void emitBursts(float since, float until);
    /// Null when there is no room for another.
    Particle* spawn(const Mat4& emitter);
    void move(Particle& particle, float delta) const;

    const Object* canvas() const;
    Mat4 emitterToSpace() const;
    Mat4 spaceToWorld() const;
    void paintParticles(Painter& painter, Color tint) const;

    std::vector<Particle> particles_;
    bool emitting_ = false;
    bool hasPlayed_ = false;
    float time_ = 0;
    /// The part of a particle that the rate has built up.
    float owed_ = 0;
    /// Empty until the first frame of an emission.
    std::optional<Vec3> lastPosition_;
};

/// Adds a child that emits: `addParticles(log, "Chips", {.burst = 12, .speed = {2, 5}, .gravity = 9})`.
ParticleSystem& addParticles(ObjectArg parent, std::string name, ParticleOptions options);

} // namespace fb
