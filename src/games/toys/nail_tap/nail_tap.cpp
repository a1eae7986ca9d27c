/*
 * Runs the nail game in endless passes: each resets count, nails and row, slides the row under the
 * hammer and then compares the hits with the number of nails. Trigger events meanwhile record
 * which nail is under the hammer, and a press reads that record to decide whether it scores. The
 * two sides share CurrentNailIndux and CanCorrectPos.
 */
#include "games/toys/nail_tap/nail_tap.hpp"

#include "engine/tween/tween.hpp"
#include "kit/effects.hpp"
#include "shell/shell.hpp"

namespace fb::nail_tap {
namespace {

constexpr float rowEndX = 2694;
constexpr float passTime = 7;
constexpr float drivenY = -290;

} // namespace

void NailTabScripts::start() {
    // The hammer is lowest halfway through its clip: a length of 0.2 seconds gives a delay of 0.1.
    Lenght = HammAnimClip.length() / 2;
    showCount();
    for (const Ref<Object>& nail : NailRectNail) NailInitialPos.push_back(nail->rect().anchoredPosition());
    MoveRectInitialPos = MoveNailLine->rect().anchoredPosition();
    for (const Ref<Canvas>& canvas : MyCanVause) canvas->setMode(CanvasMode::World);
    run(runPasses());
}

Routine NailTabScripts::runPasses() {
    co_await seconds(1);
    while (true) co_await StartgameNailTab();
}

Routine NailTabScripts::StartgameNailTab() {
    HitCounter = 0;
    showCount();
    for (std::size_t i = 0; i < NailRectNail.size(); ++i)
        NailRectNail[i]->rect().setAnchoredPosition(NailInitialPos[i]);
    MoveNailLine->rect().setAnchoredPosition(MoveRectInitialPos);
    // The last nail stands at -2440 in the row, so it ends at 2694 - 2440 = 254, past the hit
    // zone.
    co_await tween::anchoredMoveX(MoveNailLine, rowEndX, passTime).ease(Ease::Linear);

    // Must match exactly: with seven nails, 6 hits or 8 do not win.
    const bool won = HitCounter == std::ssize(NailRectNail);
    if (won) {
        SoundManager::Instance->PlayGameWinSound();
        GameUiController::Ins->TapVibrateCustom(45);
        for (const Ref<ParticleSystem>& particles : ParticleNail) particles->play();
        kit::praise("Nailed it!");
    }
    co_await seconds(won ? 2.5f : 0.5f);
}

void NailTabScripts::HammerClickFun() {
    HammerAnim->setTrigger("Hammer");
    // The hammer swings on each press, but only a press with a nail in the zone scores.
    if (!CanCorrectPos) return;
    Camshake->Shake(0.14f, 0.12f, 0.9f);
    const Ref<Object> nail = NailRectNail.at(CurrentNailIndux);
    tween::anchoredMoveY(nail, drivenY, 0.05f).delay(Lenght).ease(Ease::Linear).onStart([nail] {
        kit::burst(nail, {.kind = kit::Burst::Sparkles, .count = 10});
    });
    GameUiController::Ins->TapVibrateCustom(55);
    SoundManager::Instance->PlayHammerHitSound();
    ++HitCounter;
    showCount();
    kit::bump(HammerCountTxt);
}

void NailTabScripts::showCount() {
    HammerCountTxt->setText(fmt::format("{}/{}", HitCounter, NailRectNail.size()));
}

void NailTabScripts::TrigerInduxSet(int index, bool isCorrect) {
    CurrentNailIndux = index;
    CanCorrectPos = isCorrect;
}

Routine NailTabScripts::MoveOutWhenComplete() {
    Button->setActive(false);
    co_await seconds(0.6f + 0.7f);
    Button->setActive(true);
}

void NailTriggerScripts::onTriggerEnter(Collider2D& other) {
    // The tag is tested first, because std::stoi throws on a name without a leading number.
    if (other.object().hasTag(markTag)) nailTabScripts->TrigerInduxSet(std::stoi(other.object().name()), true);
}

void NailTriggerScripts::onTriggerExit(Collider2D& other) {
    if (other.object().hasTag(markTag)) nailTabScripts->CanCorrectPos = false;
}

} // namespace fb::nail_tap
