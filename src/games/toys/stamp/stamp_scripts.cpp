/*
 * Runs the stamping loop and the choice of stamp. A click on the button starts one routine that
 * lowers the stamp, prints, lifts it, flips the paper away and slides the next one into place;
 * CanDrag is off meanwhile. paperNo walks down from the top of the stack, and the stack is
 * restored before it runs out. The chosen stamp is kept in GameManager's StampIndux, which the
 * imprint, the ink and the rings read.
 */
#include "games/toys/stamp/stamp_scripts.hpp"

#include "engine/settings/settings.hpp"
#include "engine/tween/tween.hpp"
#include "kit/choices.hpp"
#include "kit/effects.hpp"
#include "kit/showing.hpp"
#include "monetization/monetization.hpp"
#include "shell/shell.hpp"

namespace fb::stamp {
namespace {

constexpr const char* chosenKey = "CurrentStemp";
// With eight papers, numbers 7 to 2 are stamped and then the stack is restored, so papers 0 and 1
// still lie underneath when the last one flies off.
constexpr int papersLeftUnstamped = 2;

} // namespace

void StampScripts::start() {
    // Must come before RewardActive and ApprovalofStamp, which both read StampIndux.
    GameManager::Instance->StampIndux = kit::storedIndex(chosenKey, InkSp.size());
    // The tilts are noted before a flip can turn a paper, so that resetAllAndPlay can bring them
    // back.
    for (const Ref<Object>& paper : PaperRect) Rotation.push_back(paper->localEuler());
    paperNo = static_cast<int>(PaperRect.size()) - 1;
    run(StartGoPaparIn());
    RewardActive();
    ApprovalofStamp();
}

Routine StampScripts::StartGoPaparIn() {
    tween::anchoredMove(PaperRect.at(paperNo), paperPlace, 0.15f).ease(Ease::Linear);
    co_await seconds(0.15f);
    CanDrag = true;
}

void StampScripts::appliedStemp(Vec3) {
    // Closes the button for about 0.61 s, until StartGoPaparIn opens it again. Two routines at
    // once would both move paperNo.
    CanDrag = false;
    run(StempGoDesiredPos());
}

Routine StampScripts::StempGoDesiredPos() {
    tween::anchoredMove(Stemp, DesiredStempPos->rect().anchoredPosition(), 0.05f).ease(Ease::Linear);
    co_await seconds(0.05f);
    StempAnim->setEnabled(true);
    StempAnim->reset();
    co_await seconds(0.05f);

    StempCountText->setNumber(++StampCount);
    kit::bump(StempCountText);
    SoundManager::Instance->playStampmSound();
    GameUiController::Ins->TapVibrateCustom(50);
    // The stamp is read at the moment of contact, so a choice made while the handle comes down
    // still counts.
    ApplyTensile.at(paperNo)->StampApplied(GameManager::Instance->StampIndux);
    co_await seconds(0.04f);

    StempAnim->setEnabled(false);
    tween::anchoredMove(Stemp, StempInitialPos->rect().anchoredPosition(), 0.1f).ease(Ease::Linear);
    co_await seconds(0.1f);

    stempObject.at(paperNo)->setEnabled(true);
    SoundManager::Instance->PlayPageFlipSound();
    stempObject.at(paperNo)->setTrigger("Def");
    co_await seconds(0.22f);

    PaperRect.at(paperNo)->setActive(false);
    // A reset sets paperNo back to the top, so the slide below works on the right paper in either
    // case.
    if (--paperNo < papersLeftUnstamped) resetAllAndPlay();
    co_await StartGoPaparIn();
}

void StampScripts::resetAllAndPlay() {
    for (std::size_t i = 0; i < PaperRect.size(); ++i) {
        // Restores the tilt but puts the papers exactly on paperPlace; the scene's small offsets
        // last only for the first pass.
        PaperRect[i]->setLocalEuler(Rotation[i]).rect().setAnchoredPosition(paperPlace);
        stempObject[i]->setTrigger("Def1");
        PaperRect[i]->setActive(true);
        ApplyTensile[i]->RemoveStamp();
    }
    paperNo = static_cast<int>(PaperRect.size()) - 1;
}

void StampScripts::choose(int n) {
    settings::setInt(chosenKey, n);
    GameManager::Instance->StampIndux = n;
    ApprovalofStamp();
    kit::bump(ApproveInk);
}

// A choice never hides a stamp button: the stamp would be gone from the picker for the rest of the visit, even one
// that the player has watched an advertisement for. The buttons are only ever shown again.
void StampScripts::SetBallOnReward(int n) {
    choose(n);
    after(0.5f, &StampScripts::RewardActive);
    after(1, &StampScripts::ActiveReardRed);
    sendGameEvent(currentGameType(), fmt::format("stemNo{}", n));
}

void StampScripts::SetBallOnRewardRecd(int n) {
    choose(n);
    // Red shows the green button again and green shows the red one; the other stamps show the red
    // one.
    after(0.1f, &StampScripts::ActiveReardGreen);
}

void StampScripts::SetBallOnRewardgreen(int n) {
    choose(n);
    after(1, &StampScripts::ActiveReardRed);
}

void StampScripts::RewardActive() {
    const int chosen = GameManager::Instance->StampIndux;
    kit::showOnly(FigetReward, chosen);
    if (chosen >= std::ssize(FigetReward)) after(1, &StampScripts::ActiveReardRed);
}

void StampScripts::ApprovalofStamp() {
    ApproveInk->setSprite(InkSp.at(GameManager::Instance->StampIndux));
}

void StampDragHendler::BtnClickFun() {
    // appliedStemp does not test CanDrag itself, so this check is what keeps clicks from
    // overlapping.
    if (!GameManager::Instance->StopPlay && stmp->CanDrag) stmp->appliedStemp();
}

} // namespace fb::stamp
