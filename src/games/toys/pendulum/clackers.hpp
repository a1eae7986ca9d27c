#pragma once

#include "engine/particles/particle_system.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/render/line_renderer.hpp"

namespace fb::pendulum {

inline constexpr const char* wallTag = "Wall";

/// Throws two balls opposite ways at each tap: the first against its own sideways motion.
class ClackerControl : public Component {
public:
    Ref<Body2D> ball1;
    Ref<Body2D> ball2;
    float forceAmount = 10;

private:
    void update() override;
    virtual bool throwsFirstBallLeft() const { return ball1->velocity().x > 0; }
};

/// The same, but the first ball always goes left.
class ClackerControlNorone : public ClackerControl {
    bool throwsFirstBallLeft() const override { return true; }
};

/// Shows one of its set-ups, by chance.
class CrackerGame : public Component {
public:
    std::vector<Ref<Object>> RandomObject;

private:
    void start() override;
};

/// The cord of one ball.
class CrackerGameRop : public Component {
public:
    Ref<Object> anchor;
    Ref<Body2D> connectedRigidbody;
    Ref<LineRenderer> line;

private:
    void lateUpdate() override;
};

/// Clacks and sparks where its ball meets a wall.
class PlayCrackerSound : public Component, public ContactListener2D {
public:
    Ref<ParticleSystem> CollisionParticle;

private:
    void onCollisionEnter(const Collision2D& hit) override;
};

/// Rings when its ball meets a wall.
class PlayNeoruneSound : public Component, public ContactListener2D {
    void onCollisionEnter(const Collision2D& hit) override;
};

} // namespace fb::pendulum
