/*
 * Pops bubbles as fingers touch them, counts the pops, and then resets the board or moves on to
 * another. onTouchDown arms sliding, tryPop checks the flags on PopItScripts and shrinks the dome,
 * and CoinsMoveFun compares the tally with the total that SetUpPops stored. At the last bubble the
 * classic game flips its board through PopPress, while the shape game runs endShape. The current
 * board is found by GameManager's PopItTransIndux, which StartToPop reloads from the shapeKey
 * setting in the shape game, so a new choice has to be stored before it runs.
 */
#include "games/toys/pop_it/board.hpp"

#include "engine/animation/animator.hpp"
#include "engine/assets/data.hpp"
#include "engine/input/input.hpp"
#include "engine/particles/particles.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics3d/physics3d.hpp"
#include "engine/settings/settings.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/text.hpp"
#include "kit/choices.hpp"
#include "kit/effects.hpp"
#include "kit/showing.hpp"
#include "monetization/monetization.hpp"
#include "shell/shell.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

namespace fb::pop_it {
namespace {

constexpr int domeChild = 1;
constexpr int popMilliseconds = 40;
constexpr float flipTime = 0.2f;
constexpr float barSlideTime = 0.15f;
constexpr float squashTime = 0.06f;
constexpr float pulseScale = 1.05f;
constexpr float cardExitX = 1500;

/// Backs up before it goes, with an overshoot of 1: this is the cubic 2t^3 - t^2.
Curve gentleInBack() {
    // Tweening a dome from 1 to 0, the curve dips to -1/27 at t = 1/3, so the dome first swells to
    // about 1.04, is back at 1 halfway and then shrinks ever faster.
    return {{0, 0, 0}, {1, 1, 4}};
}

// Returns when the shrinking half begins, not when it ends, so a caller that needs the card at
// rest has to wait another halfTime.
Routine pulse(Ref<Object> card, float halfTime) {
    tween::scale(card, pulseScale, halfTime).ease(Ease::Linear);
    co_await seconds(halfTime);
    tween::scale(card, 1, halfTime).ease(Ease::Linear);
}

} // namespace

void RuntimeEventTrigger::raise() {
    Object& dome = object().child(domeChild);
    // Ends a shrink that is still running, or the tween would go on pulling the dome down after
    // the scale is set.
    tween::kill(dome);
    dome.setScale(1);
    IsDone = false;
}

// Pops nothing by itself: it opens the gate for tryPop, which the other touch events call. A press
// on a popped bubble doesn't open it.
void RuntimeEventTrigger::onTouchDown() {
    PopItScripts& toy = *PopItScripts::Instance;
    if (!IsDone && toy.CanPopBox) toy.CanPopBoxCalledOnceDown = true;
}

void RuntimeEventTrigger::onTouchEnter() {
    if (tryPop() && PopItScripts::Instance->IsShapePopIts) PopItScripts::Instance->DoScaleparent(*ParentObject);
}

bool RuntimeEventTrigger::tryPop() {
    PopItScripts& toy = *PopItScripts::Instance;
    const bool armed = toy.CanPopBox && toy.CanPopBoxCalledOnceDown && !GameManager::Instance->StopPlay;
    if (!armed || IsDone || !object().hasTag(bubbleTag)) return false;
    SoundManager::Instance->PlayPopSound();
    GameUiController::Ins->TapVibrateCustom(popMilliseconds);
    MyParticle->play();
    // The last pop clears the board in here, yet IsDone is set further down. That works because
    // the classic flip waits half a second before it raises the bubbles; an immediate raise would
    // be undone for this one.
    toy.CoinsMoveFun(object().position());
    tween::scale(object().child(domeChild), 0, toy.IsShapePopIts ? 0.17f : 0.01f).ease(gentleInBack());
    IsDone = true;
    return true;
}

PopItCountsClass& PopPress::current() {
    return PopItCount.at(GameManager::Instance->PopItTransIndux);
}

void PopPress::SetUpPops() {
    TotalPops = static_cast<int>(current().PopitCounsTransform.size());
    Count = 0;
    PopItScripts::Instance->AllPopItCounts = TotalPops;
}

void PopPress::raiseAll() {
    for (const Ref<RuntimeEventTrigger>& bubble : current().PopitCounsTransform) bubble->raise();
}

void PopPress::RestAll() {
    raiseAll();
    GameManager::Instance->ShowInterStatialAds({.raw = "Ingame", .placement = "Popit"});
    run(pulseAndArm());
}

// Arms popping 0.7 seconds after it starts: 0.2 for the growing half of the pulse, then 0.5, in
// which the shrinking half ends.
Routine PopPress::pulseAndArm() {
    co_await pulse(current().PopShame, 0.2f);
    co_await seconds(0.5f);
    PopItScripts::Instance->CanPopBox = true;
}

// Takes about 0.91 seconds: 0.5 of rest, 0.2 to narrow to nothing, 0.01 of pause and 0.2 to widen.
// CanPopBox, which CoinsMoveFun turned off, comes back at the end, so tryPop refuses bubbles on a
// turning board.
Routine PopPress::restAndScaleDown() {
    co_await seconds(0.5f);
    tween::scaleX(current().PopShame, 0, flipTime).ease(Ease::Linear);
    co_await seconds(flipTime);
    co_await turnFaceUp();
    PopItScripts::Instance->CanPopBox = true;
}

Routine PopPress::restAndScaleDown2() {
    co_await seconds(0.5f);
    co_await turnFaceUp();
}

Routine PopPress::turnFaceUp() {
    // In the full flip the card has no width at this point, so the domes come back unseen.
    raiseAll();
    co_await seconds(0.01f);
    tween::scaleX(current().PopShame, 1, flipTime).ease(Ease::Linear);
    co_await seconds(flipTime);
}

void PopPress::raycastFunc(Object& hit) {
    popDirectly(hit, hit.position(), 0.35f);
}

void PopPress::raycastFunc(const Ray& ray) {
    const std::vector<Hit3D> hits = physics3d::raycastAll(ray);
    if (!hits.empty()) popDirectly(hits.front().collider->object(), hits.front().point, 0.02f);
}

void PopPress::popDirectly(Object& bubble, Vec3 at, float duration) {
    auto* collider = bubble.get<Collider>();
    if (!collider || !bubble.hasTag(bubbleTag)) return;
    collider->setEnabled(false);
    PopItScripts::Instance->CoinsMoveFun(at);
    Object& dome = bubble.child(0);
    tween::scale(dome, 0, duration).onComplete(dome, &Object::setActive, false);
    // Counts the direct pops alone; the tally that clears a board is CountCompare, which
    // CoinsMoveFun has already raised.
    ++Count;
}

void PopItScripts::start() {
    GameManager::Instance->PopItTransIndux = 0;
    StartToPop();
    AdjustTrackingManager->Level = 0;
    sendGameEvent(currentGameType(), "Start");
    AdjustTrackingManager->LevelStartEvent();
}

void PopItScripts::update() {
    if (input::released()) ResttxtScaleAndAnim();
}

void PopItScripts::onDisable() {
    sendGameEvent(currentGameType(), "End");
}

void PopItScripts::StartToPop() {
    if (IsShapePopIts) {
        GameManager::Instance->PopItTransIndux = kit::storedIndex(shapeKey, myPrees->PopItCount.size());
        // The current card is hidden and put back too: endShape leaves it at x = 1500, and its
        // assembly starts over when the card goes from hidden to shown.
        for (const PopItCountsClass& board : myPrees->PopItCount) {
            tween::kill(board.PopShame);
            board.PopShame->setActive(false).setScale(1).rect().setAnchoredPosition({0, 0});
        }
        HideRewardBarHide();
    } else {
        CanPopBox = true;
    }
    myPrees->current().PopShame->setActive(true);
    myPrees->SetUpPops();
}

void PopItScripts::UpdateCoinsText() {
    ++Count;
    ++CountCompare;
    ScoreTxt->setNumber(Count);
}

void PopItScripts::ResttxtScaleAndAnim() {
    // Disabling the animator may stop it mid-beat, so the scale is put back by hand.
    Anim->setEnabled(false);
    Anim->object().setScale(scoreScale);
}

void PopItScripts::CoinsMoveFun(Vec3 /*position*/) {
    UpdateCoinsText();
    Anim->setEnabled(true);
    // With 30 bubbles the 29th pop returns here and the 30th goes on.
    if (CountCompare < AllPopItCounts) return;
    CanPopBox = false;
    if (IsShapePopIts) {
        shapeEnd_ = run(endShape());
        return;
    }
    ResttxtScaleAndAnim();
    myPrees->ResetAllPopIts();
    CountCompare = 0;
    kit::burst(myPrees->current().PopShame, {.kind = kit::Burst::Confetti, .radius = 600, .count = 50});
    SoundManager::Instance->PlayTileCompleteSound();
}

// Takes about three seconds: 2 of celebration, 0.3 and 0.3 for the pulse, 0.4 for the slide out.
// Sliding is disarmed at the start, so the next shape needs a fresh press.
Routine PopItScripts::endShape() {
    CanPopBoxCalledOnceDown = false;
    WinGameParticle->play();
    kit::celebrate();
    kit::praise("Pop-tastic!", kit::amber, {0, 240});
    SoundManager::Instance->PlayTileCompleteSound();
    HideRewardBarHide();
    co_await seconds(2);

    const Ref<Object> card = myPrees->current().PopShame;
    co_await pulse(card, 0.3f);
    co_await seconds(0.3f);
    tween::anchoredMoveX(card, cardExitX, 0.4f).ease(Ease::Linear);
    GameManager::Instance->ShowInterStatialAds({.raw = "Ingame", .placement = "Popit"});
    co_await seconds(0.4f);

    const int finished = GameManager::Instance->PopItTransIndux;
    settings::setInt(shapeKey, kit::nextFree(myPrees->PopItCount, finished, &PopItCountsClass::CanFreePlay));
    // Stops the task that this routine runs as, so it has to stay the last step.
    restartShape();
}

void PopItScripts::restartShape() {
    // A celebration that went on would sweep away the board that has only just come.
    shapeEnd_.stop();
    StartToPop();
    CanPopBox = false;
    CountCompare = 0;
    ResttxtScaleAndAnim();
}

void PopItScripts::UpdateShapeIndux(int index) {
    if (index == GameManager::Instance->PopItTransIndux) return;
    SoundManager::Instance->PlayButtonClickSound();
    settings::setInt(shapeKey, index);
    GameManager::Instance->PopItTransIndux = index;
    // Puts a shape that began locked into the turns that endShape hands out.
    myPrees->current().CanFreePlay = true;
    restartShape();
    myPrees->RestAll();
    // restartShape has already switched RightBarBtn off, so this toggle takes its closing branch.
    HideRewardBar(1);
    sendGameEvent(currentGameType(), "Shape" + std::to_string(index));
}

Routine PopItScripts::ParentScaleAnim(Ref<Object> shape) {
    tween::scale(shape, Vec3{0.995f, 0.985f, 0}, squashTime).ease(Ease::Linear);
    co_await seconds(squashTime);
    tween::scaleY(shape, 1, squashTime).ease(Ease::Linear);
}

void PopItScripts::HideRewardBar(int PluzCandyreset) {
    if (!KnifeBarRect) return;
    if (!RightBarBtn->activeSelf()) {
        HideRewardBarHide();
        return;
    }
    if (PluzCandyreset != 0) {
        for (const PopItCountsClass& board : myPrees->PopItCount) board.PopShame->setActive(false);
    }
    slideBar(0, LeftbarBtn);
}

void PopItScripts::HideRewardBarHide() {
    if (KnifeBarRect) slideBar(hiddenBarX, RightBarBtn);
}

void PopItScripts::slideBar(float x, Ref<Object> buttonAtEnd) {
    LeftbarBtn->setActive(false);
    RightBarBtn->setActive(false);
    tween::kill(KnifeBarRect);
    tween::anchoredMoveX(KnifeBarRect, x, barSlideTime)
        .ease(Ease::Linear)
        .onComplete(buttonAtEnd, &Object::setActive, true);
}

void PopItScripts::HideRewardBarSound() {
    SoundManager::Instance->PlayButtonClickSound();
    // Read first, since the toggle switches RightBarBtn off in both directions.
    const bool closing = !RightBarBtn->activeSelf();
    HideRewardBar(1);
    // Opening hid the boards; closing without a pick has to bring the shape back, and it starts
    // over.
    if (closing && !myPrees->current().PopShame->activeSelf()) restartShape();
}

void PopItScripts::LoadShapeFromResource() {
    // A shapeIndux of 0 gives PopShape/PopShape0, the template that install defines.
    const std::string path = "PopShape/PopShape" + std::to_string(GameManager::Instance->shapeIndux);
    Shapes = instantiate(templates::require(path), Parent).setLocalPosition(Vec3{0});
}

void PopItScripts::ShapeComplatedFun() {
    tween::punchScale(Shapes, 0.1f, 2).delay(0.5f);
    kit::show(EndGameBtn);
}

std::string bubbleColour(const Data& field) {
    std::string colour = field.text();
    if (std::ranges::find(bubbleColours, colour) == bubbleColours.end()) {
        field.fail(fmt::format("must be one of: {}", fmt::join(bubbleColours, " ")));
    }
    return colour;
}

} // namespace fb::pop_it
