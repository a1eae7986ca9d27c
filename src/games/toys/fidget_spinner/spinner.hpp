#pragma once

#include "engine/assets/sprite.hpp"
#include "engine/core/core.hpp"
#include "engine/physics2d/body.hpp"

namespace fb {
class SpriteRenderer;
class Text;
namespace kit {
class Bar;
}
} // namespace fb

namespace fb::fidget_spinner {

inline constexpr auto skinKey = "FigetImage";

/// What a controller shares with the texts and the sound, for the whole run.
struct SpinnerValues {
    /// The speed as it is shown: a fifth of the degrees a second.
    int angularVelocity = 0;
    int swipesLeft = 0;
    int spinCounter = 0;
    int bestSpinAmount = 0;
    bool canSpin = false;
    /// The swipes have been refilled, which happens once a visit.
    bool gameoverSet = false;

    std::string speedText() const;
    std::string spinsText() const;
    std::string swipesText() const;
};

/// What the two spinners on a physics body have in common: the series of swipes, the readouts and the skins.
class SpinnerController : public Component {
public:
    virtual void setFigetImage(int Value);
    /// Applies the stored skin.
    void RewardActive();
    /// Brakes hard.
    void EndSpinning();
    void ResetSwipesLeft();
    void Spin();
    int nrOfRotations() const;
    Routine starGoEnd();

    float speedCoef = 10;
    int maxSpins = 10;
    Ref<Body2D> thisRigidbody;
    Ref<Text> SpeedometerText;
    Ref<Text> SpinsText;
    Ref<Text> SwipesLeftText;
    Ref<Object> swipeLeftText;
    Ref<kit::Bar> FillBar;

protected:
    explicit SpinnerController(SpinnerValues& values) : values_(values) {}

    void start() override;
    /// The scene's own angular drag, less what grease takes off.
    float greasedDrag() const;
    /// Takes the direction of a swipe that has gone sideways by more than the threshold, and spins.
    void swipe(float sideways, float threshold);
    Vec3 flatRight() const;

    SpinnerValues& values_;
    float force = 0;
    float totalRotation = 0;
    Vec2 initialPos{0};
    Vec3 lastPoint{0};

private:
    virtual std::size_t skinCount() const = 0;
    virtual void showSkin(int index) = 0;
    virtual void handleFinger() = 0;
    virtual void push(float torque) = 0;
    /// Runs each frame before the speed is read.
    virtual void countSpins() {}

    void update() override;
    void onDisable() override;
    void showValues();
    void endSeries();

    float angularDrag = 0;
    bool isright = false;
};

/// The toy's spinner: a drag turns it, a sideways flick spins it and a still finger brakes it.
class FigetSpinnerControl : public SpinnerController {
public:
    static inline PerRun<SpinnerValues> shared;

    FigetSpinnerControl() : SpinnerController(*shared) {}

    /// The angular drag while it spins; below 0, the body's own.
    float ReducedSpeed = 0.5f;
    Ref<SpriteRenderer> Spinerimage;
    std::vector<Sprite> SpinnerSprite;

private:
    std::size_t skinCount() const override { return SpinnerSprite.size(); }
    void showSkin(int index) override;
    void handleFinger() override;
    void push(float torque) override;
    void fixedUpdate() override;
    void followFinger(Vec2 offset);
    void brakeUnderStillFinger();

    bool isFingerDown = false;
    float timer = 0;
    float countedAngle_ = 0;
};

/// A variant that is only flicked, stops at a tap, and takes no more swipes once its series is used up.
class ControllerOlds : public SpinnerController {
public:
    static inline PerRun<SpinnerValues> shared;

    ControllerOlds() : SpinnerController(*shared) {}

    void setFigetImage(int Value) override;

    std::vector<Ref<SpriteRenderer>> Spinerimage;
    std::vector<Ref<Object>> FigetReward;

private:
    std::size_t skinCount() const override { return Spinerimage.size(); }
    void showSkin(int index) override;
    void handleFinger() override;
    void push(float torque) override;
    void countSpins() override;
};

/// A variant without a body, which turns the faster the further the finger is from where it landed.
class FidgetSpinne : public Component {
public:
    float spinSpeed = 10;
    float rotationSpeed = 0;

private:
    void update() override;

    bool isPressed = false;
};

} // namespace fb::fidget_spinner
