#pragma once

#include "engine/input/handlers.hpp"
#include "engine/physics2d/body.hpp"
#include "engine/physics3d/collider.hpp"
#include "engine/render/camera.hpp"

// Components that move or turn their own object.
namespace fb {

/// Spins like a flicked spinner that slows down: once, or over and over.
class RotateFidget : public Component {
public:
    void StartSpinner() { startSpin = true; }

    float initialSpeed = 1000;
    float finalSpeed = 100;
    float duration = 5;
    bool repeat = false;

private:
    void start() override;
    void update() override;

    float elapsedTime = 0;
    bool startSpin = false;
};

/// Lets the finger drag its object's 2D body.
class DragAndMove2D : public Component, public TouchHandler {
public:
    Ref<Camera> mainCamera;

private:
    void start() override { rb = object().get<Body2D>(); }
    void onTouchDrag() override;

    Ref<Body2D> rb;
};

/// Travels at a steady speed, and bounces off whatever it meets in 3D.
class Balls : public Component, public ContactListener3D {
public:
    Vec3 direction{0, -1, 0};
    float speed = 6;

private:
    void update() override;
    void onCollisionEnter(const Collision3D& collision) override;
};

/// Points its object's x axis at the pointer.
class LookAtScript : public Component {
    void update() override;
};

} // namespace fb
