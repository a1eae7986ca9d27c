/*
 * Runs a timing game: a marker slides along each of three lines in turn, and a press must land
 * while it is over green. StartBombAgain sets up a round and, after a short wait, starts the first
 * marker and the one-second clock. The trigger sets MovelineOnCorrectPos, which a press reads to
 * go on to the next line, to defuse or to Failed. Both endings stop the clock and return to
 * StartBombAgain through RetryOnBlast, with CurrentBombIndux deciding which bomb comes next.
 */
#include "games/arcade/bomb_diffuse/game.hpp"

#include "engine/core/core.hpp"
#include "engine/particles/particles.hpp"
#include "engine/settings/settings.hpp"
#include "engine/ui/ui.hpp"
#include "kit/choices.hpp"
#include "kit/effects.hpp"
#include "kit/showing.hpp"
#include "monetization/monetization.hpp"
#include "shell/shell.hpp"

namespace fb::bomb_diffuse {
namespace {

constexpr float usualBombSeconds = 30;
constexpr float armingSeconds = 0.5f;
constexpr float tickingFrom = 5;
constexpr float pauseAfterDefuse = 2;
constexpr float pauseAfterBlast = 1;
constexpr float shakeSeconds = 0.14f;
constexpr float shakeAmount = 0.17f;
constexpr float shakeDecrease = 0.9f;
// Largest shift either way for the blue, yellow and red line, in the order shuffleLines lists
// them. They keep the green spots inside the 960 wide tray: the blue spot reaches from 35 to 225,
// and 225 + 248 = 473 stays short of the edge at 480.
constexpr std::array<float, lineCount> widestShifts{248, 330, 280};

std::string twoDigits(int number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

} // namespace

void MoveObjectBackAndForth::update() {
    if (canMove) return;
    t += (movingToB ? 1 : -1) * clock::delta() * moveSpeed;
    // pingPong folds t back into 0 to 1, so the marker turns even when a frame carries t past the
    // end: 1.2 gives 0.8, which the next line eases to 0.64 * 1.4 = 0.896.
    const float linear = pingPong(t, 1);
    const float smooth = linear * linear * (3 - 2 * linear);
    object().setPosition(lerp(pointA->position(), pointB->position(), smooth));
    if (smooth >= 1 || smooth <= 0) movingToB = !movingToB;
}

void BombDiffuseTrigger::onTriggerEnter(Collider2D& other) {
    if (!other.object().hasTag(markerTag)) return;
    bombDiffuse->CurrentGreenPort = object();
    bombDiffuse->MovelineOnCorrectPos = true;
}

void BombDiffuseTrigger::onTriggerExit(Collider2D& other) {
    if (bombDiffuse && other.object().hasTag(markerTag)) bombDiffuse->MovelineOnCorrectPos = false;
}

void BombDiffuseScripts::start() {
    CurrentBombIndux = kit::storedIndex(bombKey, bombCount);
    for (const Ref<Canvas>& canvas : MyCanVause) canvas->setMode(CanvasMode::World);
    run(StartBombAgain());
    AdjustTrackingManager->Level = 0;
    sendGameEvent(currentGameType(), "Start");
    AdjustTrackingManager->LevelStartEvent();
}

void BombDiffuseScripts::onDisable() {
    if (SoundManager::Instance) SoundManager::Instance->stopSound();
    if (AdsTimerAndCallBack::Instance) sendGameEvent(currentGameType(), "End");
}

Routine BombDiffuseScripts::StartBombAgain() {
    BombBottomPlace->setActive(true);
    for (const Ref<Object>& bomb : bombObject) bomb->setActive(false);
    currentBomb = bombObject[CurrentBombIndux];
    showTime();
    if (AppConstants->BombDiffuseVariation) {
        std::ranges::copy(ArrayValue, LevelTime.begin());
        shuffleLines();
    } else {
        LevelTime.fill(usualBombSeconds);
    }
    Button->setActive(false);
    FadeIn();

    MoveKillCount = 0;
    MovelineOnCorrectPos = false;
    CurrntBomblvlTime = LevelTime[CurrentBombIndux];
    for (const Ref<Object>& spot : GreenSport) spot->setActive(true);
    for (const auto& marker : backforthScritps) marker->object().setActive(false);
    currentBomb->setScale(1).setActive(true);
    SoundManager::Instance->stopSound();

    // Marker and button stay off through this wait, so no press can reach OnPointerDownFun before
    // a marker is moving.
    co_await seconds(armingSeconds);
    backforthScritps[0]->object().setActive(true);
    Button->setActive(true);
    tick_.stop();
    tick_ = every(1, 1, callback(*this, &BombDiffuseScripts::TimeIncrease));
    // Counts the first second at once, so a 30 second bomb opens at 00:29.
    TimeIncrease();
}

void BombDiffuseScripts::shuffleLines() {
    const std::array lines{BlueLinerect, YellowLineRet, RedLineRect};
    const std::array homes{StartBlueLinePos, StartYellowLinePos, StartRedLinePos};
    // Rotating the homes gives each line a row of its own. With turn = 1, blue takes yellow's row,
    // yellow takes red's and red takes blue's. Only y comes from the home; x is drawn within the
    // line's own limit.
    const int turn = dice().range(0, lineCount);
    for (int line = 0; line < lineCount; ++line) {
        const float x = dice().range(-widestShifts[line], widestShifts[line]);
        lines[line]->rect().setAnchoredPosition({x, homes[(line + turn) % lineCount].y});
    }
}

void BombDiffuseScripts::showTime() {
    const int left = static_cast<int>(CurrntBomblvlTime);
    BombTextValue[CurrentBombIndux]->setText(twoDigits(left / 60) + ":" + twoDigits(left % 60));
}

void BombDiffuseScripts::TimeIncrease() {
    if (--CurrntBomblvlTime <= tickingFrom) {
        SoundManager::Instance->PlayBombTickTickSound();
        kit::bump(currentBomb, 0.05f);
    }
    if (CurrntBomblvlTime <= 0) {
        SoundManager::Instance->stopSound();
        SoundManager::Instance->PlayMombTimeOutSound();
        // Failed returns here and showTime still runs, so the time is held at zero for the
        // display.
        CurrntBomblvlTime = 0;
        Failed();
    }
    showTime();
}

void BombDiffuseScripts::OnPointerDownFun() {
    if (!MovelineOnCorrectPos) return Failed();
    // MoveKillCount is also the index of the marker in play. It stays below lineCount here because
    // defuse hides the button on the third hit and StartBombAgain sets the count back to 0.
    MoveObjectBackAndForth& marker = *backforthScritps.at(MoveKillCount);
    marker.object().setActive(false);
    kit::show(CurrentGreenPort, false);
    HitCorrectSportParticle->object().setPosition(marker.object().position());
    HitCorrectSportParticle->play();
    SoundManager::Instance->PlayBombDiffusedSound();
    if (++MoveKillCount == lineCount) return defuse();

    const auto& spots = MoveKillCount == 1 ? LineTwoSport : LineThreeSport;
    backforthScritps[MoveKillCount]->object().setPosition(spots[marker.t > 0 ? 1 : 0]->position()).setActive(true);
    GameUiController::Ins->TapNopeVibrate();
}

void BombDiffuseScripts::defuse() {
    Button->setActive(false);
    SoundManager::Instance->stopSound();
    // Without this the timer could run out during the pause and call Failed on a defused bomb.
    tick_.stop();
    ++BombDiffusedCounter;
    UpdateTextFiled();
    SoundManager::Instance->PlayGameWinSound();
    for (const auto& confetti : WinParticle) confetti->play();
    kit::praise("Defused!", kit::mint, {0, -560});
    // Wraps from 3 to 0 and is stored before the pause, so leaving now still brings the next bomb
    // on return. Failed leaves the index alone, which repeats the same bomb.
    CurrentBombIndux = (CurrentBombIndux + 1) % bombCount;
    settings::setInt(bombKey, CurrentBombIndux);
    after(pauseAfterDefuse, &BombDiffuseScripts::RetryOnBlast);
}

void BombDiffuseScripts::Failed() {
    BombBottomPlace->setActive(false);
    Button->setActive(false);
    FadeOut();
    CamVibrate();
    SoundManager::Instance->stopSound();
    SoundManager::Instance->PlayBombBlastSound();
    GameUiController::Ins->TapPeekVibrate();
    tick_.stop();
    BlastParticle->play();
    after(pauseAfterBlast, &BombDiffuseScripts::RetryOnBlast);
}

void BombDiffuseScripts::RetryOnBlast() {
    for (const auto& confetti : WinParticle) confetti->stop();
    GameManager::Instance->ShowInterStatialAds({.mode = AdBreak::Countdown, .placement = "BombDiffused"});
    run(StartBombAgain());
}

void BombDiffuseScripts::startFade(float target) {
    // Two fades would both write alpha. The new one starts from whatever alpha the old one left,
    // so there is no jump.
    fade_.stop();
    fade_ = run(Fade(target));
}

Routine BombDiffuseScripts::Fade(float target) {
    const float from = canvasGroup->alpha();
    for (float elapsed = 0; elapsed < fadeDuration; elapsed += clock::delta()) {
        canvasGroup->setAlpha(lerp(from, target, elapsed / fadeDuration));
        co_await nextFrame();
    }
    // The loop ends before it writes the final value, and a duration of zero skips it altogether.
    canvasGroup->setAlpha(target);
}

void BombDiffuseScripts::CamVibrate() {
    Camshake->Shake(shakeSeconds, shakeAmount, shakeDecrease);
}

void BombDiffuseScripts::UpdateTextFiled() {
    MombDiffusedCounerText->setNumber(BombDiffusedCounter);
    kit::bump(MombDiffusedCounerText->object().parent());
}

} // namespace fb::bomb_diffuse
