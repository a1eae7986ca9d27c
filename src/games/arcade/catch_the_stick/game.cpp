/*
 * Runs a round in which sticks drop one at a time and the player's hand has to catch enough of
 * them. The first press starts StartDrop, which lets go of random sticks until rblist is empty.
 * CatchStickTrigger looks for the hand on each frame and reports a catch to CanObjectCatched,
 * which counts it and freezes the hand for a moment. The round ends through finish, which leads to
 * the result panel; the buttons then reload with the same or the next level.
 */
#include "games/arcade/catch_the_stick/game.hpp"

#include "engine/core/random.hpp"
#include "engine/particles/particles.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/ui.hpp"
#include "kit/buttons.hpp"
#include "kit/effects.hpp"
#include "monetization/monetization.hpp"
#include "shell/shell.hpp"

namespace fb::catch_the_stick {
namespace {

constexpr const char* eventName = "CatchTheStick";
constexpr int tabledLevels = 4;
constexpr float hintSeconds = 1.3f;
constexpr float lastFallSeconds = 2;
constexpr float resultDelay = 0.5f;
constexpr float stowSeconds = 0.3f;

} // namespace

void CatchTheStickScripts::start() {
    level_ = GameManager::Instance->CatchStickCount;
    // The first four levels use the row of their own number, later ones a random row. It is called
    // once for each table, so a late level can pair the catch count of row 0 with the speed of row
    // 3. Both tables need at least four rows.
    const auto entryOf = [this](const auto& table) {
        return level_ < tabledLevels ? level_ : dice().range(0, static_cast<int>(table.size()));
    };
    listOfInitialCount = LvlSizeCatchCount[entryOf(LvlSizeCatchCount)];
    listOfInitialCountToSpeedWise = entryOf(LvlWiseGravity);
    UpdateText();
    report("Start");
}

void CatchTheStickScripts::report(const std::string& step) const {
    const std::string level = std::to_string(level_);
    sendGameEvent(eventName, "Level_" + level, step);
    FirebaseInitialize::LogEventGame(GameName + "_" + step + "_lvl_" + level);
    AdjustTrackingManager->Level = level_;
}

void CatchTheStickScripts::UpdateText() {
    CounterCatchText->setText(std::to_string(CounterToCatch) + "/" + std::to_string(listOfInitialCount));
    CounterCatchTextGameOver->setNumber(CounterToCatch);
}

void CatchTheStickScripts::PlayCalledOnDrag() {
    // Each new drag calls this, but only the first may start the drop.
    if (std::exchange(CanCalledOnce, true)) return;
    run(StartDrop(0));
    if (ToturialText->activeSelf()) after(hintSeconds, [hint = ToturialText] { hint->setActive(false); });
}

Routine CatchTheStickScripts::StartDrop(float firstWait) {
    co_await seconds(firstWait);
    while (!rblist.empty()) {
        co_await seconds(LvlWiseWaitTime[listOfInitialCountToSpeedWise]);
        ToturialText->setActive(false);
        dropStick();
    }
    co_await seconds(lastFallSeconds);
    finish();
}

void CatchTheStickScripts::dropStick() {
    const Ref<Body2D> stick = dice().pick(rblist);
    std::erase(rblist, stick);
    stick->setType(BodyType::Dynamic);
    // The same index is used for LvlWiseWaitTime, so that table must be as long as LvlWiseGravity.
    // From the fifth level on, sticks keep the gravity they already have and only the wait varies.
    if (level_ < tabledLevels) stick->setGravityScale(LvlWiseGravity[listOfInitialCountToSpeedWise]);
    SoundManager::Instance->playStickRaleasedClip();
    kit::burst(stick->object().toWorld(Vec2{0, 1.5f}), {.kind = kit::Burst::Sparkles, .radius = 110, .count = 8});
}

void CatchTheStickScripts::CanObjectCatched(Body2D& stick, bool canCatch) {
    if (canCatch) {
        MoveHandsCatch->EndHandMovement();
        Closehand->setActive(true);
        OpenHand->setActive(false);
        ++CounterToCatch;
        stick.setType(BodyType::Static);
        UpdateText();
        SoundManager::Instance->PlayStickCatchClip();
        GameUiController::Ins->TapNopeVibrate();
        kit::bump(CounterCatchText->object().parent());
        kit::burst(MoveHandsCatch, {.kind = kit::Burst::Sparkles, .radius = 300});
        kit::floatText(stick, "+1", {.size = 100});
    }
    // With no stick left to release, a catch ends the round without waiting for StartDrop.
    if (rblist.empty()) finish();
}

void CatchTheStickScripts::finish() {
    // Both StartDrop and a late catch can get here, and a second pass would show and report the
    // result twice.
    if (std::exchange(finished_, true)) return;
    CanWinBool = true;
    run(WinAndStartGameAgain());
}

Routine CatchTheStickScripts::WinAndStartGameAgain() {
    co_await seconds(resultDelay);
    const bool complete = CounterToCatch >= listOfInitialCount;
    resultTitle->setText(complete ? "Well Caught!" : "Too Few");
    kit::setHue(resultTitle->object().parent(), complete ? kit::amber : kit::coral);
    GameOver->setActive(true);
    if (complete) {
        SoundManager::Instance->PlayGameWinSound();
        for (const auto& confetti : Finalparticel) confetti->play();
    } else {
        SoundManager::Instance->PlayGameOverSound();
    }
    report(complete ? "Complete" : "Failed");
}

void CatchTheStickScripts::reload(const char* raw) {
    CanWinBool = false;
    GameManager::Instance->ShowInterStatialAds({.then = AfterAd::Reload, .raw = raw, .placement = eventName});
}

void CatchTheStickScripts::ReplayFun() {
    reload("retry");
}

void CatchTheStickScripts::NextFun() {
    // Written before the reload, as start() reads it. It builds on level_, so a second call does
    // not skip a level.
    GameManager::Instance->CatchStickCount = level_ + 1;
    reload("nextLevel");
}

void CatchTheStickScripts::NextBtnFromGunFire() {
    GameUiController::Ins->NextButtonOnTictacToeToFruitMergAbtestingGame();
    NextBtn->setActive(false);
}

void MoveHandsCatchTheStick::start() {
    initialPostion = targetPosition = object().position();
}

void MoveHandsCatchTheStick::update() {
    if (!CanMoveHands) return;
    if (input::pressed() && !CanDrage) {
        catchTheStickScripts->PlayCalledOnDrag();
        setOpen(true);
    }
    // CanDrage is needed too, so a finger kept down after a catch does not move the hand until it
    // presses again.
    if (input::held() && CanDrage) {
        const Vec3 finger{input::worldPosition(), 0};
        targetPosition = glm::clamp(finger, LeftBottomlimit->position(), RightTopLimint->position());
        object().setPosition(targetPosition);
    }
    if (input::released()) setOpen(false);
}

void MoveHandsCatchTheStick::setOpen(bool open) {
    CanDrage = open;
    OpenHand->setActive(open);
    Closedhand->setActive(!open);
    catchTheStickScripts->CanCatch = true;
    // A timer from the last closing would otherwise clear CanCatch in the middle of a new drag.
    catchTimer_.stop();
    if (!open) catchTimer_ = run(CatchTimer());
}

void MoveHandsCatchTheStick::EndHandMovement() {
    // Makes update return early, so no press can stop the timer that setOpen starts next.
    // CatchTimer gives the hand back after catchDuration.
    CanMoveHands = false;
    setOpen(false);
    kit::bump(Closedhand);
}

Routine MoveHandsCatchTheStick::CatchTimer() {
    co_await seconds(catchDuration);
    catchTheStickScripts->CanCatch = false;
    CanMoveHands = true;
}

bool CatchStickTrigger::PlayerInSight() const {
    const Rect bounds = collider->bounds();
    // The box is range times as wide as the collider and moved along the stick's right. Width 1,
    // range 2, scale 1 and colliderDistance 0.5 give a box 2 wide, centred 1 away.
    const Vec2 centre = bounds.centre() + Vec2(object().right()) * range * object().scale().x * colliderDistance;
    const Rect box = Rect::around(centre, {bounds.width() * range, bounds.height()});
    const Collider2D* found = physics2d::overlapBox(box, 0, {.layers = playerMask});
    return found && found->object().hasTag(handTag);
}

void CatchStickTrigger::update() {
    if (!collider->enabled() || !PlayerInSight()) return;
    catchTheStickScripts->CanObjectCatched(*rb, true);
    // Keeps the stick from being counted twice, as update tests this first.
    collider->setEnabled(false);
    const float held = catchTheStickScripts->MoveHandsCatch->catchDuration;
    // The shrinking ends about when the hand is freed: with a catchDuration of 1 it starts at 0.7.
    // The duration must be at least stowSeconds, or the delay turns negative.
    tween::scale(picture, 0.f, stowSeconds).ease(Ease::InBack).delay(held - stowSeconds);
}

} // namespace fb::catch_the_stick
