/*
 * Switches the board between chalk and duster, and moves the tools with the pointer. A choice ends
 * in setWiping, which hands the mode to the drawing script, the writing pad, the sound source and
 * the tools; the components then act on it frame by frame. A duster that touches a segment passes
 * it on through the static instance, so the manager must be awake before the others call on it.
 */
#include "games/toys/blackboard/drawing_manager.hpp"

#include "engine/core/clock.hpp"
#include "engine/input/input.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/space.hpp"
#include "monetization/monetization.hpp"
#include "shell/shell.hpp"

namespace fb::blackboard {
namespace {

constexpr float chosenStickX = 350;

/// Whether an element of the tool's own canvas lies under the pointer. Those of other canvases do not hold it back.
bool overOwnCanvas(const Object& tool) {
    const Canvas* own = tool.getInParents<Canvas>();
    return std::ranges::any_of(ui::raycast(input::position()),
                               [own](const Object* element) { return element->getInParents<Canvas>() == own; });
}

void slide(const Ref<Object>& stick, float x) {
    tween::anchoredMoveX(stick, x, 0.15f).ease(Ease::Flash).unscaled();
}

void shake(const Ref<Object>& tool, float duration) {
    tween::shakePosition(tool, duration, {.vibrato = 16, .fadeOut = false}).unscaled();
}

} // namespace

void WritingPad::update() {
    if (GameManager::Instance->StopPlay) return;
    if (input::pressed() && !ui::pointerOverUi()) isEraserMode ? StartEraser() : StartDrawing();
    if (!input::released()) return;
    if (isDrawing) EndDrawing();
    if (isEraserMode) EndErase();
}

void WritingPad::StartDrawing() {
    SoundManager::Instance->PlayChalkSound();
    isDrawing = true;
}

void WritingPad::EndDrawing() {
    DrawingManager::instance->clickedOnChalk = true;
    isDrawing = false;
}

void WritingPad::StartEraser() {
    SoundManager::Instance->PlayChalkSound();
    DrawingManager::instance->clickedOnDuster = true;
}

void WritingPad::EndErase() {
    // Cleared on release, so ShakeDuster can shake again at the next choice; clickedOnChalk stays
    // set.
    DrawingManager::instance->clickedOnDuster = false;
}

void GotoMouse::update() {
    if (!overOwnCanvas(object())) object().setLocalPosition(ui::screenToLocal(object().parent(), input::position()));
}

void GotoMouse::onTriggerEnter(Collider2D& other) {
    if (other.object().name() == segmentName) DrawingManager::instance->drawlineonCharScripts->wipe(other.object());
}

void DragSoundController::update() {
    if (input::pressed()) {
        isDragging = true;
        lastMousePosition = input::position();
        idleTimer = 0;
        audioSource->play();
    }
    if (input::released()) {
        isDragging = false;
        audioSource->stop();
    }
    if (!isDragging) return;

    const float travel = distance(std::exchange(lastMousePosition, input::position()), input::position());
    // A stopped clock gives a delta of zero, which must not divide.
    if (travel > positionChangeThreshold && clock::delta() > 0) followSpeed(travel / clock::delta());
    // Creeping below the threshold neither changes the sound nor counts as rest. Rest adds up
    // until the source stops, and followSpeed starts it again.
    if (travel > 0) return;
    idleTimer += clock::delta();
    if (idleTimer >= idleStopDelay) audioSource->stop();
}

void DragSoundController::followSpeed(float pixelsPerSecond) {
    if (!audioSource->isPlaying()) audioSource->play();
    // With the scene's sensitivity of 0.08 and least volume of 0.4, 2500 pixels a second give a
    // haste of 0.2, hence a pitch of 2 and a volume of 0.52.
    const float haste = clamp01(pixelsPerSecond * sensitivity / 1000);
    // Pitch and volume close in by 20 a second, about 0.33 a frame at 60 frames, so the glide does
    // not depend on the frame rate.
    const float step = 20 * clock::delta();
    audioSource->setPitch(moveTowards(audioSource->pitch(), lerp(minPitch, maxPitch, 3 * haste), step));
    audioSource->setVolume(moveTowards(audioSource->volume(), lerp(minVolume, maxVolume, haste), step));
    idleTimer = 0;
}

void DrawingManager::onDisable() {
    sendGameEvent("BlackBoard", "End");
    FirebaseInitialize::LogEventGame("BlackBoard_End");
}

void DrawingManager::OnClickChawkButton(int chalk) {
    // A chalk out of range throws here, before anything has changed. The lists indexed below rely
    // on that, and on having the same length.
    drawlineonCharScripts->lineColor = colors.at(chalk);
    selectedChawk = chalk;
    chalkObjImg->setSprite(chalkSpr[chalk]);
    // Sending the whole row home saves remembering which stick was out.
    for (std::size_t i = 0; i < chalkListRect.size(); ++i) slide(chalkListRect[i], chalkListValue[i]);
    OnSelectedChalk();
    setWiping(false);
}

void DrawingManager::OnSelectedChalk() {
    slide(chalkListRect[selectedChawk], chosenStickX);
}

void DrawingManager::OnClickDusterButton() {
    // Tested before setWiping sets the flag, so a duster already in hand stays where it is.
    if (!isdusterObj) dusterObj->setLocalPosition(dusterRest);
    setWiping(true);
}

void DrawingManager::setWiping(bool wiping) {
    isdusterObj = wiping;
    chalkObj->setActive(!wiping);
    dusterObj->setActive(wiping);
    DustorBtn->setActive(!wiping);
    chalkMusicObj->setClip(wiping ? eraseClip : chalkClip);
    writingPad->isEraserMode = wiping;
    writingPad->isDrawing = !wiping;
    drawlineonCharScripts->CanDrawLine = wiping;
    wiping ? drawlineonCharScripts->ColliderOn() : drawlineonCharScripts->ColliderOf();
    // DrawLineOnChalk::update stops at this flag, and removes the hint as it does.
    GameManager::Instance->CanPanalOn = wiping;
    SoundManager::Instance->PlayButtonClickSound();
}

void DrawingManager::ShakeChalk() {
    if (!clickedOnChalk) shake(chalkObj, 3);
}

void DrawingManager::ShakeDuster() {
    if (!clickedOnDuster) shake(dusterObj, 2);
}

} // namespace fb::blackboard
