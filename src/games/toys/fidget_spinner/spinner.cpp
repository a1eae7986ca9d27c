/*
 * Drives the spinner from finger to speed to score. In SpinnerController, each update shows the
 * values, counts spins, reads the speed off the body, ends a used-up series and then handles the
 * finger; a swipe goes through Spin to push. FigetSpinnerControl and ControllerOlds differ in how
 * they read a finger, count turns and push, and both need start() to have stored the body's own
 * damping. FidgetSpinne stands apart and turns its object by its own speed, without a body.
 */
#include "games/toys/fidget_spinner/spinner.hpp"

#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/settings/settings.hpp"
#include "engine/ui/text.hpp"
#include "games/toys/fidget_spinner/managers.hpp"
#include "kit/bars.hpp"
#include "kit/choices.hpp"
#include "kit/effects.hpp"
#include "kit/showing.hpp"
#include "monetization/monetization.hpp"
#include "shell/shell.hpp"

namespace fb::fidget_spinner {
namespace {

constexpr float brakingDrag = 50;
constexpr float leastForce = 1000;
constexpr float swipeThreshold = 100;
constexpr float stillRadius = 20;
constexpr float maxTimerDuration = 0.2f;

} // namespace

std::string SpinnerValues::speedText() const {
    return std::to_string(angularVelocity) + " /min";
}

std::string SpinnerValues::spinsText() const {
    return "SPINS: " + std::to_string(spinCounter);
}

std::string SpinnerValues::swipesText() const {
    return "SWIPES LEFT: " + std::to_string(swipesLeft);
}

void SpinnerController::start() {
    FillBar->setFillAmount(0);
    SwipesLeftText->setText("");
    // Read before RewardActive below, whose EndSpinning puts the braking value of 50 in its place;
    // greasedDrag would otherwise build on that.
    angularDrag = thisRigidbody->angularDamping();
    ResetSwipesLeft();
    values_.canSpin = true;
    values_.spinCounter = 0;
    values_.gameoverSet = false;
    lastPoint = flatRight();
    RewardActive();
}

void SpinnerController::onDisable() {
    sendGameEvent("FigextSpinner", "End");
    FirebaseInitialize::LogEventGame("FigextSpinner_End");
}

void SpinnerController::update() {
    if (FillBar->fillAmount() >= 1) values_.canSpin = false;
    showValues();
    values_.bestSpinAmount = std::max(values_.bestSpinAmount, values_.spinCounter);
    countSpins();
    const float turning = thisRigidbody->angularVelocity();
    // The fraction and sign go first, so -912.7 gives 912 / 5 = 182, and anything under 5 gives 0.
    // A reading of exactly 0 leaves the old value, so the brake has to write its 0 itself.
    if (turning != 0) values_.angularVelocity = std::abs(static_cast<int>(turning)) / 5;
    if (values_.swipesLeft == 0) endSeries();
    handleFinger();
}

void SpinnerController::showValues() {
    SpeedometerText->setText(values_.speedText());
    SpinsText->setText(values_.spinsText());
    if (values_.swipesLeft > 0) swipeLeftText->setActive(true);
}

// Called in each update while no swipes are left, it waits until the speed is 0. The refill then
// ends the calls.
void SpinnerController::endSeries() {
    values_.canSpin = false;
    if (values_.angularVelocity > 0 || values_.gameoverSet) return;
    values_.gameoverSet = true;
    ResetSwipesLeft();
    totalRotation = 0;
}

void SpinnerController::swipe(float sideways, float threshold) {
    if (std::abs(sideways) <= threshold) return;
    isright = sideways > 0;
    Spin();
}

void SpinnerController::Spin() {
    if (GameUiController::Ins->IsPointerOverUIObject()) return;
    // Speed level 3 has the multiplier 6, which adds 6 / 70, about 0.086, to the factor.
    const float torque = force * (speedCoef + FigetUpgradeManager::upgrades->speedMultiplier / 70.f);
    push(isright ? torque : -torque);
    values_.swipesLeft = std::max(values_.swipesLeft - 1, 0);
    FillBar->setFillAmount(clamp01(FillBar->fillAmount() + 1.f / maxSpins));
    SwipesLeftText->setText(values_.swipesText());
    kit::bump(SpeedometerText);
    kit::burst(Vec3{input::worldPosition(), 0}, {.kind = kit::Burst::Sparkles, .count = 10});
}

void SpinnerController::setFigetImage(int Value) {
    settings::setInt(skinKey, Value);
    showSkin(Value);
    sendGameEvent("BuyFigextSpinnerR", Value);
    FirebaseInitialize::LogEventGame("BuyFigextSpinnerR_" + std::to_string(Value));
}

void SpinnerController::RewardActive() {
    EndSpinning();
    GameManager::Instance->SelectedSpinner = kit::storedIndex(skinKey, skinCount());
    showSkin(GameManager::Instance->SelectedSpinner);
}

void SpinnerController::EndSpinning() {
    thisRigidbody->setAngularDamping(brakingDrag);
}

void SpinnerController::ResetSwipesLeft() {
    values_.swipesLeft = maxSpins;
}

int SpinnerController::nrOfRotations() const {
    return static_cast<int>(totalRotation) / 360;
}

Routine SpinnerController::starGoEnd() {
    co_await seconds(1);
}

float SpinnerController::greasedDrag() const {
    // Each grease level takes off 3 percent: level 2 turns a drag of 0.5 into 0.47.
    return angularDrag * (1 - FigetUpgradeManager::upgrades->greaseMultiplier / 100.f);
}

Vec3 SpinnerController::flatRight() const {
    return object().right() * Vec3{1, 0, 1};
}

void FigetSpinnerControl::showSkin(int index) {
    Spinerimage->sprite = SpinnerSprite.at(index);
}

// Adds the size of each turn, so spinning either way counts up; from 350 to 10 degrees it adds 20.
void FigetSpinnerControl::fixedUpdate() {
    // A body turns by a quarter at most in one step, so the short way round is the way that it went.
    totalRotation += std::abs(deltaAngle(countedAngle_, object().angle()));
    countedAngle_ = object().angle();
    values_.spinCounter = nrOfRotations();
}

void FigetSpinnerControl::handleFinger() {
    if (GameManager::Instance->StopPlay) return;
    const Vec2 finger = input::position();
    const Vec2 offset = finger - Camera::main().worldToScreen(thisRigidbody->position());
    if (input::pressed()) {
        timer = 0;
        initialPos = finger;
        isFingerDown = true;
        // Without this, the first held frame would turn the spinner from where an earlier drag
        // ended.
        lastPoint = {offset, 0};
    }
    if (!isFingerDown) return;
    if (input::held()) {
        followFinger(offset);
        brakeUnderStillFinger();
    } else if (input::released()) {
        isFingerDown = false;
        // A flick of 300 still pushes with 1000, one of 1500 with its own length. Only the
        // sideways part decides whether it is a swipe: 120 is one, 100 is not.
        force = std::max(distance(initialPos, finger), leastForce);
        swipe(finger.x - initialPos.x, swipeThreshold);
    }
}

void FigetSpinnerControl::followFinger(Vec2 offset) {
    const Vec2 last = std::exchange(lastPoint, Vec3{offset, 0});
    if (last == offset || length(last) * length(offset) == 0) return;
    object().setAngle(object().angle() + deltaAngle(angleOf(last), angleOf(offset)));
}

// Stops the spin once the press is at least 0.2 s old and the finger is within 20 of its start on
// both axes. The timer then starts again, so a finger that stays put brakes repeatedly.
void FigetSpinnerControl::brakeUnderStillFinger() {
    timer += clock::delta();
    const Vec2 strayed = glm::abs(input::position() - initialPos);
    if (timer < maxTimerDuration || std::max(strayed.x, strayed.y) > stillRadius) return;
    values_.angularVelocity = 0;
    thisRigidbody->setAngularVelocity(0);
    timer = 0;
}

void FigetSpinnerControl::push(float torque) {
    // Replaces the braking value, which would soon kill the push. A negative ReducedSpeed selects
    // the greased drag; any other value is used as it is.
    thisRigidbody->setAngularDamping(ReducedSpeed < 0 ? greasedDrag() : ReducedSpeed).addTorque(torque);
}

void ControllerOlds::setFigetImage(int Value) {
    SpinnerController::setFigetImage(Value);
    after(1, &ControllerOlds::RewardActive);
}

void ControllerOlds::showSkin(int index) {
    for (int i = 0; i < std::ssize(Spinerimage); ++i) Spinerimage[i]->setEnabled(i == index);
    kit::showOnly(FigetReward, index);
}

void ControllerOlds::countSpins() {
    const Vec3 current = flatRight();
    const Vec3 last = std::exchange(lastPoint, current);
    const float lengths = length(current) * length(last);
    // Rounding can take the quotient just past 1, where acos gives no number, hence the clamp. A
    // zero length counts as no turn.
    const float angle = lengths < 1e-15f ? 0 : degrees(std::acos(std::clamp(dot(current, last) / lengths, -1.f, 1.f)));
    // Here turning back takes away: from (1, 0, 0) to (0, 0, 1) the cross term is -1, which counts
    // as -90 degrees.
    totalRotation += current.x * last.z - current.z * last.x < 0 ? -angle : angle;
    values_.spinCounter = nrOfRotations();
}

void ControllerOlds::handleFinger() {
    if (!values_.canSpin) return;
    if (input::pressed()) initialPos = input::position();
    if (!input::released()) return;
    force = distance(initialPos, input::position());
    if (force == 0) EndSpinning();
    swipe(input::position().x - initialPos.x, 0.5f);
}

void ControllerOlds::push(float torque) {
    // At grease level 34 the drag's factor is -0.02, so the result is held at 0.01 or more.
    thisRigidbody->setAngularDamping(std::max(greasedDrag(), 0.01f)).addTorque(torque, ForceMode::Impulse);
}

void FidgetSpinne::update() {
    object().setAngle(object().angle() + rotationSpeed * clock::delta());
    // Takes off about 0.8 percent a frame at 60 frames a second. The cap at 1 makes a very long
    // frame end at 0 and not beyond it.
    rotationSpeed = lerp(rotationSpeed, 0.f, std::min(clock::delta() * 0.5f, 1.f));
    // The mouse arrives as a finger too.
    const input::Touch* touch = input::pointer();
    if (!touch) return;
    if (touch->phase == input::Phase::Began) {
        isPressed = true;
    } else if (touch->phase == input::Phase::Moved) {
        // Set from the distance to the press point, so dragging back towards it slows the spin.
        // Clearing isPressed marks the touch as a drag, and lifting it then leaves the spin alone.
        rotationSpeed = distance(touch->pressPosition, touch->position) * spinSpeed;
        isPressed = false;
    } else if (touch->phase == input::Phase::Ended && isPressed) {
        rotationSpeed = 0;
    }
}

} // namespace fb::fidget_spinner
