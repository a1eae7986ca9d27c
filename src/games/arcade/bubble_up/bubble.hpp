#pragma once

#include "engine/input/handlers.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics3d/physics3d.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace fb::bubble_up {

/// A rising bubble, which pops under a finger that lands on it, rests in its way or slides over it.
class BubbleBlast : public Component, public TouchHandler {
public:
    /// Gives it a size, and sets it off.
    void InScreaseSpeed(float Speed);
    void SlowDownOnOverScreen();
    void ResumeToConTinuse(float Speed);
    void BubbleBlastFun();

    Ref<Body3D> body;
    Ref<Collider3D> collider;
    Ref<SpriteRenderer> picture;
    Ref<ParticleSystem> spray;
    /// It has been popped.
    bool CanBlast = false;

private:
    void update() override;
    void onTouchDown() override;
    bool isUnder(Vec2 screenPoint) const;
};

/// A small bubble for show, which pops by itself.
class BubbleBlastAuto : public Component {
public:
    Ref<Body3D> body;
    Ref<SpriteRenderer> picture;
    Ref<ParticleSystem> spray;

private:
    void start() override { run(riseAndPop()); }
    Routine riseAndPop();
};

/// Shows its objects one after another, a second apart.
class BubbleUpOnWin : public Component {
public:
    std::vector<Ref<Object>> objects;

private:
    void start() override { run(showInTurn()); }
    Routine showInTurn();
};

} // namespace fb::bubble_up
