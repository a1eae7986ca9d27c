#pragma once

#include "engine/animation/animator.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"

// The moving parts of the levels that fly. Speeds are in world units, and thresholds in the parent's.
namespace fb::zorb {

/// A cloud that drifts along its own x axis, and comes round again.
class cloudsScript : public Component {
public:
    /// It wraps on passing the threshold to the right, in place of the left.
    bool is_revert_threshold = false;
    bool is_fix_speed = false;
    float speed = 0;
    float threshold_value = 0;
    float reset_value = 0;
    float min = 0;
    float max = 0;

private:
    void start() override { drawSpeed(); }
    void update() override;
    void drawSpeed();
};

/// The clouds around the aeroplane, which level out after the tick.
class AirPlane_Clouds : public Component {
public:
    static inline Ref<AirPlane_Clouds> instance;

    void reset_clouds();

    Ref<Object> cloudsParent;
    std::vector<Ref<Object>> clouds;
    std::vector<Ref<cloudsScript>> clouds_script;

private:
    void awake() override;
};

/// Sets the pace of clouds that are particles.
class cloudScript : public Component {
public:
    void DecreaseCloudSpeed() { setPace(0.3f); }
    void StopClouds() { setPace(0); }
    void IncreaseCloudSpeed();

    std::vector<Ref<ParticleSystem>> cloudsParticles;

private:
    void setPace(float pace);
};

/// A propeller that speeds up, gives way to its blurred picture and lifts the aeroplane.
class fan_script : public Component {
public:
    /// A slow fan's speeds are degrees a frame, and a fast one's degrees a second.
    bool is_slow_fan = false;
    float speed = 0;
    float targetSpeed = 0;
    /// How much a slow fan's speed changes in a second.
    float T = 0;
    Ref<SpriteRenderer> slow_fan;
    Ref<SpriteRenderer> speedy_fan;
    Ref<Animator> plan_anim;

private:
    void start() override { run(speedUp()); }
    void update() override;
    Routine speedUp();
};

} // namespace fb::zorb
