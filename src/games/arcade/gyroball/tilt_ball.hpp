#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/ui/text.hpp"

namespace fb::gyroball {

inline constexpr const char* ballTag = "Ball";
inline constexpr const char* wallTag = "Wall";
inline constexpr PhysicsMaterial ballMaterial{.friction = 0.25f, .bounce = 0.65f};

/// A ball that rolls the way the device leans. It clicks against other balls, and every fifth hard knock of any ball
/// on a wall is felt.
class TiltBallController : public Component, public ContactListener2D {
public:
    void SetPhysicsMaterial() { col2d->setMaterial(ballMaterial); }

    Ref<Body2D> rb;
    Ref<Collider2D> col2d;
    Ref<AudioSource> audioS;
    /// The force for each g of tilt.
    float Speed = 45;
    /// Shows the count of knocks, if there is one.
    Ref<Text> Mytest;

private:
    void fixedUpdate() override;
    void onCollisionEnter(const Collision2D& collision) override;
};

} // namespace fb::gyroball
