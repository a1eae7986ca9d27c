/*
 * Builds, changes and retires liquid particles. The template gives each one a body and three
 * hidden pictures; the generator makes a copy, sets its life and then its state. `SetState` picks
 * the gravity and picture and restarts the clock, from which `update` works out the shrinking size
 * until the particle is destroyed.
 */
#include "shell/effects/liquid.hpp"

#include "engine/core/core.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace fb {
namespace {

constexpr const char* particleTag = "DynamicParticle";
constexpr float fastestRise = 50;
constexpr float speedThatDoublesLength = 30;

} // namespace

void DynamicParticle::defineTemplate() {
    templates::define(templatePath, [](Object& object) {
        object.setTag(particleTag);
        addCircleCollider(object, 0.12f, {.material = {.friction = 0}});
        addBody2D(object, {.freeze = {.rotation = true}});
        auto& particle = object.add<DynamicParticle>();
        // The order must match `STATES`, because `SetState` uses the state's number as the index:
        // gas is 1, so it shows the second picture.
        for (const char* picture : {"effects/water", "effects/gas", "effects/lava"}) {
            particle.particleImages.emplace_back(
                addSprite(object, picture, {.width = 0.5f, .order = 5}).object().setActive(false));
        }
    });
}

void DynamicParticle::awake() {
    if (currentState == STATES::NONE) SetState(STATES::WATER);
}

void DynamicParticle::SetState(STATES newState) {
    // Asking for the present state changes nothing, so it does not restart the life.
    if (newState == currentState) return;
    switch (newState) {
    case STATES::WATER: body().setGravityScale(1); break;
    case STATES::LAVA: body().setGravityScale(0.3f); break;
    case STATES::GAS:
        // Halves whatever life is set at this moment, 3 seconds to 1.5, so a caller that sets the
        // life has to do so first.
        particleLifeTime /= 2;
        body().setGravityScale(0);
        object().setLayer("Gas");
        break;
    // Returns before the picture lookup, as `NONE` has no picture and `at` would throw.
    case STATES::NONE: object().destroy(); return;
    }
    currentState = newState;
    startTime = clock::now();
    body().setVelocity({0, 0});
    if (currentImage) currentImage->setActive(false);
    currentImage = particleImages.at(static_cast<std::size_t>(newState))->setActive(true);
}

void DynamicParticle::update() {
    const Vec2 velocity = body().velocity();
    if (currentState != STATES::GAS) {
        // At rest the factor is 1, at a speed of 15 it is 1.5 and at 30 it is 2. The vertical part
        // goes to the picture's z scale.
        const Vec2 stretch = 1.f + glm::abs(velocity) / speedThatDoublesLength;
        currentImage->setScale({stretch.x, 1, stretch.y});
    } else if (velocity.y < fastestRise) {
        body().addForce({0, GAS_FLOATABILITY});
    }

    // The share of life left: 1 second into a life of 3 it is about 0.67, which is also the scale.
    const float left = 1 - static_cast<float>(clock::now() - startTime) / particleLifeTime;
    if (left > 0) {
        object().setScale({left, left, 0});
    } else {
        object().destroy();
    }
}

void DynamicParticle::onCollisionEnter(const Collision2D& collision) {
    const auto* other = collision.hasTag(particleTag) ? collision.object().get<DynamicParticle>() : nullptr;
    // Just the water particle changes; the lava's own callback fails the first test and it stays
    // lava.
    if (currentState == STATES::WATER && other && other->currentState == STATES::LAVA) SetState(STATES::GAS);
}

void ParticleGenerator::update() {
    // One drop at most comes from each update, so a long frame is not made up for. The very low
    // starting time lets the first update pour at once.
    if (clock::now() <= lastSpawnTime + SPAWN_INTERVAL) return;
    lastSpawnTime = clock::now();
    const Template recipe = templates::require(DynamicParticle::templatePath);
    Object& drop = instantiate(recipe, object().position(), noRotation, particlesParent).setScale(0);
    drop.require<Body2D>().addForce(particleForce);
    auto& particle = drop.require<DynamicParticle>();
    // The life goes before the state, since turning to gas halves it.
    particle.SetLifeTime(static_cast<float>(PARTICLE_LIFETIME));
    particle.SetState(particlesState);
}

} // namespace fb
