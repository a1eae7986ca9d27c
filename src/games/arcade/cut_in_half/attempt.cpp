/*
 * Plays one attempt at halving a shape. Moving the slider arms the knife and letting go drops it:
 * the shape is cut at once, and the pieces are collected when the bar has come down. They slide
 * apart and tip over, then a label falls towards each, and when both have landed the percentages
 * count up and the verdict follows. Flags mark how far the attempt has come, and SpownObjectToCu
 * resets them for a new shape. Both verdicts end in an ad break that reloads.
 */
#include "games/arcade/cut_in_half/attempt.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/settings/settings.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/graphic.hpp"
#include "games/arcade/cut_in_half/sprite_cutter/sprite_cutter.hpp"
#include "kit/choices.hpp"
#include "kit/effects.hpp"
#include "monetization/monetization.hpp"
#include "shell/shell.hpp"

namespace fb::cut_in_half {
namespace {

// Shared by the falling bar and the delay before the pieces are collected, so that they move apart
// only once the knife is down.
constexpr float dropTime = 0.1f;
constexpr float cutReach = 2;
constexpr float quarterTurn = 90;

void reloadAfterBreak(const char* raw, const char* placement) {
    GameManager::Instance->ShowInterStatialAds(
        {.mode = AdBreak::Countdown, .then = AfterAd::Reload, .raw = raw, .placement = placement});
}

void destroyAll(std::vector<Ref<Object>>& objects) {
    for (const Ref<Object>& object : objects) {
        if (object) object->destroy();
    }
    objects.clear();
}

} // namespace

void LinecastCutterBehaviour::CanGameStart() {
    // The resting places must be stored before the first shape is set up, since SpownObjectToCu
    // puts the bar and the labels back on them.
    SliderInitiaPos = SliderRect->rect().anchoredPosition();
    for (std::size_t i = 0; i < PosOfY.size(); ++i) InitialPosOfText[i] = PosOfY[i]->position();
    SpownObjectToCu(kit::storedIndex(shapeKey, shapes.size()));
}

void LinecastCutterBehaviour::SpownObjectToCu(int shape) {
    // Throws for an index out of range before any state or setting has changed.
    const Shape& chosen = shapes.at(shape);
    SpownPrefabsIndux = shape;
    settings::setInt(shapeKey, shape);
    // Stays false until the reset is done. If setting the slider to 0 below reports a change,
    // SliderValueChangeFun ignores it, and the knife is not armed without a touch.
    CanGameStartBool = false;
    CanSliderDown = false;
    destroyAll(CutPieceList);
    destroyAll(CutPieceListSpown);
    CutPieceListSpown.emplace_back(instantiate(chosen.recipe));

    RectTransform& bar = SliderRect->rect();
    bar.setSize({chosen.barWidth, bar.size().y});
    bar.setAnchoredPosition(SliderInitiaPos);
    SliderValue = 0;
    Slider2d->setValue(0);
    DotedLine->setActive(true);
    indiKnife->setActive(true);
    for (std::size_t i = 0; i < PosOfY.size(); ++i) {
        PersontageText[i]->text = "00";
        PersontageText[i]->object().setActive(false);
        PosOfY[i]->setPosition(InitialPosOfText[i]).setActive(false);
    }

    PersontageCount = 0;
    CalledOnce = false;
    CanCutDone = false;
    YPos = false;
    CanGameStartBool = true;
    sendGameEvent(currentGameType(), "Shape", shape);
}

void LinecastCutterBehaviour::SliderValueChangeFun() {
    if (!CanGameStartBool) return;
    indiKnife->setActive(false);
    SliderValue = Slider2d->value();
    CanSliderDown = true;
}

void LinecastCutterBehaviour::update() {
    // A release counts only after the slider has moved, and only once for each shape.
    if (input::released() && CanSliderDown && !CalledOnce) dropKnife();
    if (CanCutDone) MoveAndRotateObjects();
}

void LinecastCutterBehaviour::dropKnife() {
    CalledOnce = true;
    BeforeCuts->setActive(true);
    tween::anchoredMoveY(SliderRect, SliderEndRect->rect().anchoredPosition().y, dropTime).ease(Ease::Linear);
    LinecastCut({Point1->position().x, cutReach}, {point2->position().x, -cutReach}, layerMask);
    after(dropTime, &LinecastCutterBehaviour::CutPieceListFun);
    SoundManager::Instance->playKnifeDropSound();
    DotedLine->setActive(false);
}

void LinecastCutterBehaviour::LinecastCut(Vec2 lineStart, Vec2 lineEnd, LayerMask layers) {
    std::vector<Ref<Object>> targets;
    // All the targets are gathered before the first cut, so the cutting does not alter the list
    // being walked. A cut that fails is logged and the others still go ahead.
    for (const Hit2D& hit : physics2d::linecastAll(lineStart, lineEnd, {.layers = layers})) {
        if (HitCounts(hit)) targets.emplace_back(hit.object());
    }
    for (const Ref<Object>& target : targets) {
        try {
            SpriteCutter::Cut({.lineStart = lineStart,
                               .lineEnd = lineEnd,
                               .targetObject = target,
                               .objectCreationMode = ObjectCreationMode::CUT_OFF_COPY});
        } catch (const CutError& error) {
            log::error("{}", error.what());
        }
    }
}

bool LinecastCutterBehaviour::HitCounts(const Hit2D& hit) {
    return hit.object().get<SpriteRenderer>() || hit.object().get<FlatMeshRenderer>();
}

void LinecastCutterBehaviour::CutPieceListFun() {
    const std::vector<Object*> pieces = findAllTagged(tagToFind);
    CutPieceList.assign(pieces.begin(), pieces.end());
    CanCutDone = true;
    tween::fade(SliderRect->require<CanvasGroup>(), 0, 0.3f);
    // One piece or none means the knife missed. The flag marks the verdict as given, and the
    // percentages stay away: a lone piece sends down a single label, and CanShowPerSontage waits
    // for two.
    if (pieces.size() < 2) {
        BoolCallsOnlyOnce = true;
        run(lose());
        return;
    }
    kit::burst(Vec3{Point1->position().x, pieces[0]->position().y, 0},
               {.colors = {kit::amber.light, kit::cream.main}, .radius = 320, .count = 26});
}

void LinecastCutterBehaviour::MoveAndRotateObjects() {
    BeforeCuts->setActive(true);
    if (CutPieceList.size() >= 2 && CutPieceList[1]) tipOver(*CutPieceList[1], 1);
    if (CutPieceList.empty() || !CutPieceList[0]) return;
    tipOver(*CutPieceList[0], -1);
    // An exact comparison works because moveTowards stops on its target. Only the left piece is
    // watched, and YPos lets the labels go once.
    if (!YPos && CutPieceList[0]->localAngle() == quarterTurn) {
        YPos = true;
        GetHighestPoint();
    }
}

// Slides the piece out to x = side, and only then turns it. Multiplying by side lets one test
// serve both directions: the left piece at -0.4 gives 0.4, which is below 1, so it moves on. The
// right piece ends at -90 degrees and the left one at 90.
void LinecastCutterBehaviour::tipOver(Object& piece, float side) const {
    const Vec2 at = piece.position();
    if (at.x * side < 1) {
        piece.moveBy(Vec2{side * moveSpeed * clock::delta(), 0});
        return;
    }
    piece.setPosition(Vec2{side, at.y});
    piece.setLocalAngle(moveTowards(piece.localAngle(), -side * quarterTurn, rotationSpeed * clock::delta()));
}

void LinecastCutterBehaviour::GetHighestPoint() {
    for (std::size_t i = 0; i < std::min(PosOfY.size(), CutPieceList.size()); ++i) {
        if (!CutPieceList[i]) continue;
        // Takes only x from the piece and keeps the label's own height. Activating the label
        // starts its fall, since onEnable clears CanMove.
        PosOfY[i]->setPosition(Vec3{CutPieceList[i]->position().x, PosOfY[i]->position().y, 0}).setActive(true);
    }
}

void LinecastCutterBehaviour::CanShowPerSontage() {
    // The first label to land only counts; the second starts both counters. With a slider maximum
    // of 100, a value of 30 leads to 30% and 70%.
    if (++PersontageCount < 2) return;
    BoolCallsOnlyOnce = false;
    for (const auto& text : PersontageText) text->object().setActive(true);
    run(AnimatePercentage(PersontageText[0], SliderValue));
    run(AnimatePercentage(PersontageText[1], Slider2d->maxValue() - SliderValue));
}

Routine LinecastCutterBehaviour::AnimatePercentage(Ref<TextRenderer> text, float target) {
    float current = 0;
    for (float elapsed = 0; elapsed < animationDuration;) {
        elapsed += clock::delta();
        current = target * clamp01(elapsed / animationDuration);
        text->text = fmt::format("{}%", roundToInt(current));
        co_await nextFrame();
    }
    text->text = fmt::format("{}%", static_cast<int>(current));
    // Both counters get here, but exchange lets only the first one through, so there is a single
    // verdict.
    if (std::exchange(BoolCallsOnlyOnce, true)) co_return;
    // Compares the slider's values, not the texts, and needs an exact half: with a maximum of 100,
    // 50 wins and 51 loses.
    run(SliderValue == Slider2d->maxValue() - SliderValue ? win() : lose());
}

Routine LinecastCutterBehaviour::win() {
    for (const auto& particles : paritcel) particles->play();
    kit::celebrate();
    kit::praise("Perfect!", kit::mint, {0, 470});
    SoundManager::Instance->playFruitCutWin();
    GameUiController::Ins->TapNopeVibrate();
    co_await seconds(3);
    reloadAfterBreak("revive", "CutinHalf");
    AdjustTrackingManager->LevelFinishedSuccessEventResonwin(0);
}

Routine LinecastCutterBehaviour::lose() {
    SoundManager::Instance->PlayGameOverSound();
    GameUiController::Ins->TapPeekVibrate();
    tween::scale(Losetext->setScale(0), 0.7f, 0.25f).ease(Ease::OutBack);
    // Leaves the text, which takes 0.25 seconds to pop up, as long again to be read.
    co_await seconds(0.5f);
    reloadAfterBreak("retry", "CutInHalf");
    AdjustTrackingManager->LevelFinishedFailEvent(0, "out_of_moves");
}

void CutHalfTriggerScripts::update() {
    if (CanMove) return;
    object().moveBy(Vec2{0, -moveSpeed * clock::delta()});
    if (object().position().y < lowestY) land();
}

void CutHalfTriggerScripts::onCollisionEnter(const Collision2D& collision) {
    // Testing CanMove keeps a label from landing twice when it touches a second piece. Otherwise
    // one label could bring the count to two by itself.
    if (collision.hasTag(pieceTag) && !CanMove) land();
}

void CutHalfTriggerScripts::land() {
    CanMove = true;
    SoundManager::Instance->PlayNumberDropSound();
    linecastCutterBehaviour->CanShowPerSontage();
}

void CutInHalf::HideRewardBar() {
    SoundManager::Instance->PlayButtonClickSound();
}

void CutInHalf::start() {
    AdjustTrackingManager->Level = 0;
    sendGameEvent(currentGameType(), "Start");
    AdjustTrackingManager->LevelStartEvent();
}

// Tied to disabling, so the end is reported without the verdict code having to send it.
void CutInHalf::onDisable() {
    sendGameEvent(currentGameType(), "End");
}

} // namespace fb::cut_in_half
