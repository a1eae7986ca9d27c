/*
 * Keeps the score of a table and takes balls into its pockets. A pocket hears of a ball on every
 * physics step that the two overlap, so sinking_ and once make sure that it is counted once. The
 * ball is drawn to the centre and then shrunk; an object ball is made inactive, while the cue ball
 * goes back to Snooker2D::ballInitPos as a foul. GameStateManager looks each frame for object
 * balls still active, and when none is left it celebrates and then asks for an interstitial and a
 * reload.
 */
#include "games/arcade/snooker/table.hpp"

#include "engine/particles/particles.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/text.hpp"
#include "kit/effects.hpp"
#include "kit/showing.hpp"
#include "monetization/monetization.hpp"
#include "shell/shell.hpp"
#include "shell/util/feedback.hpp"

namespace fb::snooker {
namespace {

constexpr auto placement = "Snooker";
constexpr float replayDelay = 2.5f;

} // namespace

void GameStateManager::awake() {
    // Set in awake, ahead of the start methods that read Instance; a second manager does not
    // replace the first.
    if (!Instance) Instance = this;
}

void GameStateManager::start() {
    kit::show(winScreen, false);
    Eventof("Start");
    AdjustTrackingManager->Level = 0;
    AdjustTrackingManager->LevelStartEvent();
}

void GameStateManager::update() {
    if (!gameCompleted && AreAllBallsPocketed()) ShowWinScreen();
}

void GameStateManager::UpdateMovesCount() {
    movesCount->setNumber(movesCountVal);
    kit::bump(movesCount->object().parent());
}

bool GameStateManager::AreAllBallsPocketed() const {
    // A ball counts until removeFromTable makes it inactive, so the win waits for the last one to
    // shrink away. An empty list would win at once.
    return std::ranges::none_of(balls, [](Ref<Object> ball) { return ball->hasTag(ballTag) && ball->isActive(); });
}

void GameStateManager::ShowWinScreen() {
    SoundManager::Instance->PlaySnokerCompleteSound();
    GameUiController::Ins->TapNopeVibrate();
    MyParticlePlay->play();
    kit::celebrate();
    kit::praise("Table cleared!");
    // This stops update from winning again next frame and freezes the cue.
    gameCompleted = true;
    after(replayDelay, &GameStateManager::ReplayGame);
    Eventof("Complete");
    AdjustTrackingManager->LevelFinishedSuccessEventResonwin(0);
}

void GameStateManager::ReplayGame() {
    GameManager::Instance->ShowInterStatialAds({.then = AfterAd::Reload, .placement = placement});
}

void GameStateManager::Eventof(const std::string& text) {
    sendGameEvent(currentGameType(), text);
}

void GameStateManager::LoadNewGame(const std::string& sceneName) {
    shell::clickAndBuzz();
    CheckTimeToOne();
    AppConstants->IsClickedOnHomeBtnOrClickedOnGameFromSelection = true;
    // AfterAd::LoadScene carries no name of its own, so this must be set before the interstitial
    // is asked for.
    GameManager::Instance->LoadSceneName = sceneName;
    Eventof(sceneName);
    GameManager::Instance->ShowInterStatialAds({.then = AfterAd::LoadScene, .raw = "Ingame", .placement = placement});
}

void GameStateManager::CheckTimeToOne() {
    clock::setTimeScale(1);
}

void Pocket::onTriggerStay(Collider2D& other) {
    Object& ball = other.object();
    if (!ball.hasTag(ballTag) || other.isTrigger()) return;
    if (ball.name() != cueBallName) {
        takeObjectBall(ball);
    } else if (!once) {
        takeCueBall(ball);
    }
}

void Pocket::takeObjectBall(Object& ball) {
    if (std::ranges::count(sinking_, Ref(ball)) == 0) {
        sinking_.emplace_back(ball);
        SoundManager::Instance->playSnookarPocketSound();
        ++GameStateManager::Instance->movesCountVal;
        GameStateManager::Instance->UpdateMovesCount();
        kit::burst(object().position(), {.kind = kit::Burst::Sparkles, .radius = 150, .count = 12});
    }
    // This is outside the test, so each further step stops the ball again and starts another
    // slide.
    drawIn(ball, &Pocket::ResetColorBall);
}

void Pocket::takeCueBall(Object& ball) {
    once = true;
    SoundManager::Instance->playSnookarPocketFoulSound();
    GameUiController::Ins->TapPopVibrate();
    // The table is centred on the origin, so 0.8 moves the text inward: {4, 6.9} becomes {3.2,
    // 5.52}.
    kit::floatText(object().position() * 0.8f, "Foul!");
    drawIn(ball, &Pocket::ResetCueBall);
}

void Pocket::drawIn(Object& ball, void (Pocket::*then)(Ref<Object>)) {
    ball.require<Body2D>().setVelocity({0, 0});
    tween::move(ball, object().position(), manner_.slide)
        .ease(Ease::Linear)
        .unscaled()
        .onComplete(*this, then, Ref(ball));
}

void Pocket::ResetColorBall(Ref<Object> ball) {
    tween::scale(ball, 0, manner_.shrink)
        .delay(manner_.shrinkDelay)
        .ease(manner_.shrinkEase)
        .onComplete(*this, &Pocket::removeFromTable, ball);
}

void Pocket::removeFromTable(Ref<Object> ball) {
    std::erase(sinking_, ball);
    // Every step in the pocket has started a tween of its own, and none may reach a ball that is racked again.
    tween::kill(ball);
    ball->setActive(false);
}

void Pocket::ResetCueBall(Ref<Object> ball) {
    tween::scale(ball, 0, 0.2f).delay(0.1f).ease(Ease::Linear).onComplete(*this, &Pocket::returnCueBall, ball);
    if (manner_.foulHasInterstitial) GameManager::Instance->ShowInterStatialAds({.placement = placement});
}

void Pocket::returnCueBall(Ref<Object> ball) {
    // The ball must leave before once is cleared, or the pocket would take it for a second foul.
    // It is still at scale 0 here; the cue ball's routine restores the size.
    ball->setPosition(Vec3{Vec2{*Snooker2D::ballInitPos}, 0});
    once = false;
    // The cue ball's own routine, on its own task, so that it ends with the cue ball and not with this pocket.
    if (const Ref<Snooker2D> cueBall = GameStateManager::Instance->snooker) {
        cueBall->run(cueBall->ResetCueBallAfterPocket());
    }
}

} // namespace fb::snooker
