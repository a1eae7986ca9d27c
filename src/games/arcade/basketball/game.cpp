/*
 * Runs the game as a loop of basket, hoop change and countdown until the time bar empties.
 * GoleDone() scores and starts changeHoops(), which restarts the countdown and slides one hoop out
 * and the other in. countDown() drains the bar and hands over to fallSlowly(), which waits for the
 * ball to land before endGame() shows the result. The first countdown comes with the first basket,
 * and the bar stays full until then.
 */
#include "games/arcade/basketball/game.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/core.hpp"
#include "engine/particles/particles.hpp"
#include "engine/render/render.hpp"
#include "engine/settings/settings.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/ui.hpp"
#include "kit/choices.hpp"
#include "kit/effects.hpp"
#include "monetization/monetization.hpp"
#include "shell/shell.hpp"

namespace fb::basketball {
namespace {

constexpr int streakStep = 2;
constexpr float basketPause = 0.35f;
constexpr float slideSeconds = 0.2f;
constexpr float awayX = 2618;
constexpr float slowMotionScale = 0.5f;
constexpr float displayDelay = 0.5f;

// Takes the worth of the next clean basket: 4 gives trail 1, and 6 or more gives trail 2.
int trailFor(int nextPoints) {
    if (nextPoints <= 3) return 0;
    return nextPoints <= 5 ? 1 : 2;
}

} // namespace

void TapTapShortScripts::start() {
    PreviosueScore = streakStep;
    SetBallOnReward(kit::storedIndex(skinKey, BallSp.size()));
    AdjustTrackingManager->Level = 0;
    sendGameEvent(currentGameType(), "Start");
    AdjustTrackingManager->LevelStartEvent();
}

void TapTapShortScripts::GoleDone(bool clean) {
    // The points are taken before the streak moves on: clean baskets in a row pay 2, 4 and 6, and
    // one that is not clean pays 1 and sets the next clean one back to 2.
    const int points = clean ? PreviosueScore : 1;
    PreviosueScore = clean ? PreviosueScore + streakStep : streakStep;
    if (clean) {
        CurrentParticleNO = trailFor(PreviosueScore);
        kit::praise("Swish!", kit::amber, {0, 480});
    }
    ScoreCount += points;
    score->setNumber(ScoreCount);
    kit::bump(score->object().parent());

    // side() still names the hoop that was scored in, since the hoops change later.
    TextMoveUp[side()]->text = "+" + std::to_string(points);
    ParticleSystem[side()]->play();
    ParticleSystemRingAnim[side()]->object().setActive(true);
    ParticleSystemRingAnim[side()]->play("Ring");
    SoundManager::Instance->PlayGoneDoneFull();
    GameUiController::Ins->TapPeekVibrate();

    // Left running, the slow fall would still end the game when the ball lands.
    SlowEffectsStop();
    PlayScoreUpAnim();
    // countDown() starts from the fill it finds, so the bar has to be full before it runs.
    fillbar->setFillAmount(1);
    StartHealthBar();
}

void TapTapShortScripts::PlayScoreUpAnim() {
    (side() == 0 ? HoopRightTextMoveUpAnim : HoopLeftTextMoveUpAnim)->setTrigger("Move");
}

void TapTapShortScripts::StartHealthBar() {
    countdown_.stop();
    run(changeHoops());
}

Routine TapTapShortScripts::changeHoops() {
    co_await seconds(basketPause);
    startCountdown();
    FillBarAnim->setEnabled(true);

    // Read once, because side() changes as soon as HoopRight is shown or hidden below.
    const bool rightLeaves = side() == 0;
    const Ref<Object> outgoing = rightLeaves ? HoopRight : HoopLeft;
    const Ref<Object> incoming = rightLeaves ? HoopLeft : HoopRight;
    tween::localMoveX(outgoing, rightLeaves ? -awayX : awayX, slideSeconds).ease(Ease::Linear);
    co_await seconds(slideSeconds);
    // This is the incoming hoop's ring, still active from that hoop's last basket, and it goes off
    // before the hoop returns.
    ParticleSystemRingAnim[rightLeaves ? 1 : 0]->object().setActive(false);
    outgoing->setActive(false);
    incoming->setActive(true);
    tween::localMoveX(incoming, rightLeaves ? HoopLeftValue : HoopRightValue, slideSeconds).ease(Ease::Linear);
    co_await seconds(slideSeconds);
    tween::localMoveY(incoming, dice().range(MinY, MaxY), slideSeconds).ease(Ease::Linear);
}

void TapTapShortScripts::startCountdown() {
    countdown_.stop();
    countdown_ = run(countDown());
    taptapBall->CanTapNDPlay = true;
}

Routine TapTapShortScripts::countDown() {
    const float full = fillbar->fillAmount();
    for (float elapsed = 0; elapsed < duration;) {
        fillbar->setFillAmount(full * (1 - elapsed / duration));
        co_await nextFrame();
        elapsed += clock::delta();
    }
    // The loop's last write lies a little above 0, and CanMoveToGole() tests for exactly 0.
    fillbar->setFillAmount(0);
    taptapBall->CanTapNDPlay = false;
    slowMotion_ = run(fallSlowly());
}

Routine TapTapShortScripts::fallSlowly() {
    clock::setTimeScale(slowMotionScale);
    while (!taptapBall->isGrounded) co_await nextFrame();
    endGame();
}

void TapTapShortScripts::endGame() {
    clock::setTimeScale(1);
    Scoregameover->setNumber(ScoreCount);
    const int previousBest = settings::getCount(bestScoreKey);
    // A first game has no record to beat, and an equal score is no new one: after a best of 12, 13
    // celebrates and 12 does not.
    if (previousBest > 0 && ScoreCount > previousBest) {
        ParitcleEffectg->setActive(true);
        BastTag->setActive(true);
    }
    const int best = std::max(previousBest, ScoreCount);
    settings::setInt(bestScoreKey, best);
    BestScoretext->setNumber(best);
    GameOverScreen->setActive(true);

    GameUiController::Ins->TapPeekVibrate();
    SoundManager::Instance->PlayTapTapGameFail();
    sendGameEvent(currentGameType(), "GameOver");
    FirebaseInitialize::LogEventGame("TabTabShort_GameOver");
    AdjustTrackingManager->LevelFinishedFailEvent(0, "time_ran_out");
}

void TapTapShortScripts::ContinuseonRewarded() {
    ParitcleEffectg->setActive(false);
    GameOverScreen->setActive(false);
    fillbar->setFillAmount(1);
    startCountdown();
}

void TapTapShortScripts::PauseFun() {
    SoundManager::Instance->PlayButtonClickSound();
    // The time scale itself is the pause flag, so the pause button and the panel's Resume can
    // share this method.
    const bool pausing = clock::timeScale() != 0;
    PauseImage->setSprite(pausing ? resumeSp : pausesp);
    Objects->setActive(pausing);
    clock::setTimeScale(pausing ? 0 : 1);
}

void TapTapShortScripts::TimeScaleset() {
    clock::setTimeScale(1);
}

void TapTapShortScripts::SetBallOnReward(int skin) {
    settings::setInt(skinKey, skin);
    GameManager::Instance->BallIndux = skin;
    MyBallSp->sprite = BallSp.at(skin);
    after(displayDelay, &TapTapShortScripts::RewardActive);
}

void TapTapShortScripts::RewardActive() {
    // BallIndux is read when this runs, so after two quick picks both calls show the later skin.
    for (int skin = 0; skin < std::ssize(FigetReward); ++skin) {
        FigetReward[skin]->setActive(skin == GameManager::Instance->BallIndux);
    }
}

void TapTapShortScripts::BuyBallEvents() {
    const std::string step = "GetBallWithReward" + std::to_string(GameManager::Instance->BallIndux);
    sendGameEvent("TabTabShort", step);
    FirebaseInitialize::LogEventGame("TabTabShort_" + step);
}

} // namespace fb::basketball
