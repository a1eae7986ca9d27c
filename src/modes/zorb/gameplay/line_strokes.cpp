// The drawing controller's handling of the finger and the pen.
#include "engine/core/clock.hpp"
#include "engine/input/input.hpp"
#include "engine/tween/tween.hpp"
#include "modes/zorb/gameplay/level_controller.hpp"
#include "modes/zorb/gameplay/line_controller.hpp"
#include "modes/zorb/shell/persistent_state.hpp"
#include "modes/zorb/shell/sounds_manager.hpp"
#include "tuning/app_constants.hpp"

namespace fb::zorb {
namespace {

constexpr float lastingLine = 1000;
constexpr float vanishingLine = 0.01f;
constexpr float lockAfterStroke = 0.02f;
constexpr int pulseLength = 25;
constexpr float pulseInterval = 0.1f;
constexpr float specksASecond = 30;

} // namespace

void PenTrail::draw(Painter& painter) {
    const float core = width;
    width = core + 2 * edge;
    colorAlong = {edgeColor, edgeColor};
    TrailRenderer::draw(painter);
    width = core;
    colorAlong = {ink, ink};
    TrailRenderer::draw(painter);
}

bool LineController::isPlaying() const {
    return CanLevlLoad && trail_dragged_object && !LevelController::instance->LevelCompleted_Bool &&
           !nextBtn->activeSelf();
}

void LineController::update() {
    if (!isPlaying()) return;
    if (ZorbPersistentState::instance->isAnyButtonDown) return On_Mouse_Up();
    // A popup of the app, such as the one behind the back key, lies over the picture with time stopped. A touch that is
    // down while it is open is the popup's up to its release, even when that release closes it: the pen takes none of
    // it, and drops unjudged a stroke that it interrupts.
    if (AppConstants->IsDialogueOpened && (input::pressed() || input::held())) touchOnPopup_ = true;
    if (touchOnPopup_ || AppConstants->IsDialogueOpened) {
        if (is_mouse_down) On_Mouse_Up();
        if (!input::held()) touchOnPopup_ = false;
        return;
    }
    if (!isControllerActive) return;

    if (input::pressed()) press();
    if (input::held() && !detectSwipeOnlyAfterRelease) {
        fingerDown = input::position();
        checkSwipe();
    }
    if (input::released()) release();
    if (isDragging) dragged_object->setPosition(cam_obj->screenToWorld(input::position()) + Vec2{0, offset_value});
}

void LineController::press() {
    intensityValue = pulseLength;
    pulse_.stop();
    vibrate(intensityValue);
    pulse_ = every(pulseInterval, pulseInterval, [length = intensityValue] { vibrate(length); });
    line_particles->play();
    setEmitting(false);
    after(0.1f, callback(*this, &LineController::setEmitting, true));
    on_mouse_down_dummy();
    // The pen jumps to the finger without a contact of its own; a stroke that begins off the area has left it.
    if (!isOverArea()) leaveArea();
}

void LineController::on_mouse_down_dummy() {
    LevelController::instance->resetCheckpoints();
    LevelController::instance->setTutorialShown(false);
    is_mouse_down = true;
    isLineOutOfBoundry = false;
    landPen();
    isDragging = true;
    trail_dragged_object->lifetime = lastingLine;
    trail_dragged_object->setEnabled(false);
    trail_dragged_object->setEnabled(true);
    sprite_dragged_object->setEnabled(true);
    fingerUp = fingerDown = input::position();
}

// The pen comes through the air: on its way it neither takes checkpoints nor leaves the area.
void LineController::landPen() {
    auto& tip = dragged_object->require<Collider2D>();
    tip.setEnabled(false);
    dragged_object->setPosition(cam_obj->screenToWorld(input::position()));
    tip.setEnabled(true);
}

void LineController::release() {
    const bool wasDrawing = is_mouse_down;
    line_particles->stop();
    if (wasDrawing) {
        isControllerActive = false;
        after(unlockCall, lockAfterStroke, &LineController::enable_the_controller);
    } else {
        cancelCalls(unlockCall);
    }
    liftPen();

    LevelController& level = *LevelController::instance;
    // A thrown-away stroke leaves its checkpoints taken, and a release that ends no stroke must not win with them.
    if (!wasDrawing) level.resetCheckpoints();
    level.isLevelCompleted(0);
    if (wasDrawing && !level.isLevelDone) {
        ZorbSoundsManager::instance->PLAY_MY_SOUND(missSound);
        if (!tween::isTweening(level.picture)) tween::punchPosition(level.picture, {12, 0, 0}, 0.35f);
    }
}

void LineController::on_mouseUp_dummy(int value) {
    liftPen();
    LevelController::instance->isLevelCompleted(value);
}

void LineController::liftPen() {
    pulse_.stop();
    fingerDown = input::position();
    ZorbSoundsManager::instance->lineSound->stop();
    is_mouse_down = isDragging = false;
    setEmitting(false);
    sprite_dragged_object->setEnabled(false);
    if (trail_dragged_object) trail_dragged_object->lifetime = vanishingLine;
}

void LineController::enable_the_controller() {
    pulse_.stop();
    trail_dragged_object->setEnabled(false);
    setEmitting(true);
    isControllerActive = true;
}

void LineController::On_Mouse_Up() {
    LevelController::instance->resetCheckpoints();
    isControllerActive = false;
    line_particles->stop();
    liftPen();
    run(unlockAfterCancel());
}

Routine LineController::unlockAfterCancel() {
    co_await seconds(lockAfterStroke);
    if (trail_dragged_object) trail_dragged_object->setEnabled(false);
    co_await seconds(0.01f);
    if (trail_dragged_object) trail_dragged_object->setEnabled(true);
    setEmitting(true);
    isControllerActive = true;
}

void LineController::setEmitting(bool emitting) {
    line_particles->options.rate = emitting ? specksASecond : 0;
}

void LineController::checkSwipe() {
    ZorbSoundsManager& sounds = *ZorbSoundsManager::instance;
    const Vec2 moved = glm::abs(fingerDown - fingerUp);
    if (moved.x != moved.y && std::max(moved.x, moved.y) > SWIPE_THRESHOLD) {
        t = 0;
        if (trail_dragged_object->enabled()) sounds.PLAY_MY_SOUND(sounds.lineSound);
        fingerUp = fingerDown;
    } else {
        t += clock::delta();
        if (t > stopSoundThreshold) sounds.lineSound->stop();
    }
}

void LineController::onTriggerEnter(Collider2D& other) {
    if (isNamed(other, checkpointName)) other.object().setActive(false);
}

void LineController::onTriggerExit(Collider2D& other) {
    // Contacts also end when the pen is picked up or switched off, and when the scene goes.
    const bool hasMovedOut = isDragging && other.isLive() && dragged_object->require<Collider2D>().isLive();
    if (hasMovedOut && isNamed(other, areaName)) leaveArea();
}

bool LineController::isOverArea() const {
    const Vec2 tip = dragged_object->position();
    const auto holdsTip = [&tip](const Collider2D* area) { return isNamed(*area, areaName) && area->contains(tip); };
    return std::ranges::any_of(LevelController::instance->object().allInChildren<Collider2D>(), holdsTip);
}

void LineController::leaveArea() {
    if (LevelController::instance->isLevelDone) return;
    isLineOutOfBoundry = true;
    if (*ZorbPersistentState::isLevelRestarted) return;
    ++levelTriesCount;
    reportLevel(levelsWon() + 1, failureStep);
}

} // namespace fb::zorb
