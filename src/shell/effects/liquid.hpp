#pragma once

#include "engine/physics2d/physics2d.hpp"

#include <limits>

namespace fb {

/// One drop of water, gas or lava, which shrinks away over its life. Water that touches lava turns to gas.
class DynamicParticle : public Component, public ContactListener2D {
public:
    enum class STATES { WATER, GAS, LAVA, NONE };

    static constexpr const char* templatePath = "LiquidPhysics/DynamicParticle";
    static void defineTemplate();

    /// A new state starts its life over; `NONE` destroys it.
    void SetState(STATES newState);
    void SetLifeTime(float t) { particleLifeTime = t; }

    STATES currentState = STATES::NONE;
    /// One for each state but `NONE`.
    std::vector<Ref<Object>> particleImages;
    float GAS_FLOATABILITY = 7;

private:
    void awake() override;
    void update() override;
    void onCollisionEnter(const Collision2D& collision) override;
    Body2D& body() const { return object().require<Body2D>(); }

    Ref<Object> currentImage;
    float particleLifeTime = 3;
    double startTime = 0;
};

/// Pours a stream of `DynamicParticle`s from its object.
class ParticleGenerator : public Component {
public:
    float SPAWN_INTERVAL = 0.025f;
    int PARTICLE_LIFETIME = 3;
    Vec3 particleForce{0};
    DynamicParticle::STATES particlesState = DynamicParticle::STATES::WATER;
    /// The scene if empty.
    Ref<Object> particlesParent;

private:
    void update() override;

    double lastSpawnTime = std::numeric_limits<float>::lowest();
};

} // namespace fb
