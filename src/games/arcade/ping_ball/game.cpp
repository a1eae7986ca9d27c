/*
 * Keeps the round going: puts a ball in play, shows one glass at a time, counts landings and hands
 * out skins. A ball entering a glass's mouth makes GlassController call the manager for the next
 * ball and the new count, and after a short delay remove the landed ball and ask for the next
 * glass. A claimed offer writes its result to the settings before it swaps the ball through
 * BallSpawnManager::Instance, since the selection window and the offers read their state from
 * there.
 */
#include "games/arcade/ping_ball/game.hpp"

#include "engine/core/scene.hpp"
#include "engine/particles/particles.hpp"
#include "engine/settings/settings.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/ui.hpp"
#include "kit/choices.hpp"
#include "kit/effects.hpp"
#include "kit/showing.hpp"
#include "monetization/monetization.hpp"
#include "shell/shell.hpp"

namespace fb::ping_ball {
namespace {

constexpr float displayDelay = 0.2f;
constexpr float landingSeconds = 0.35f;
constexpr float firstOfferDelay = 0.25f;
constexpr float offerInterval = 6;
constexpr float offerSeconds = 4;
constexpr float swingSeconds = 0.5f;

std::string unlockedKey(int skin) {
    return "newBall" + std::to_string(skin);
}

} // namespace

void BallSpawnManager::start() {
    currentBall = GameManager::Instance->PingBallIndux = kit::storedIndex(skinKey, ballTemplates.size());
    GameUiController::Ins->OnSceneLoaded(scenes::activeName());
    SpawnNewBall();
    ShowGlassObject();
    RewardActive();
    AdjustTrackingManager->Level = 0;
    sendGameEvent(currentGameType(), "Start");
    AdjustTrackingManager->LevelStartEvent();
}

void BallSpawnManager::onDisable() {
    if (AdsTimerAndCallBack::Instance) sendGameEvent(currentGameType(), "End");
}

void BallSpawnManager::placeBall(Vec3 position) {
    if (ballTemplates.empty()) return;
    currentBallObj = instantiate(ballTemplates.at(currentBall), position, noRotation, ballsParent);
}

void BallSpawnManager::SpawnNewBall() {
    if (spawnPoint) placeBall(spawnPoint->localPosition());
}

void BallSpawnManager::SpawnBall() {
    placeBall(newPosition);
}

// With three glasses the calls show 0, 1, 2 and then 0 again. The list must not be empty, since it
// is indexed and its size divides the next index.
void BallSpawnManager::ShowGlassObject() {
    for (const Ref<Object>& glass : GlassObjects) glass->setActive(false);
    GlassObjects[currentGlass]->setActive(true);
    currentGlass = (currentGlass + 1) % static_cast<int>(GlassObjects.size());
}

void BallSpawnManager::SetCounterText() {
    counterText->setNumber(counterNum);
    kit::bump(counterText->object().parent());
}

void BallSpawnManager::RewardActive() {
    const bool second = GameManager::Instance->PingBallIndux == 1;
    FigetReward[0]->setActive(!second);
    FigetReward[1]->setActive(second);
}

void BallSpawnManager::SpawnBallOnReward(int skin) {
    settings::setInt(skinKey, skin);
    currentBall = GameManager::Instance->PingBallIndux = skin;
    after(displayDelay, &BallSpawnManager::RewardActive);
    if (!currentBallObj) return;
    // Read before the old ball is destroyed, so that SpawnBall() puts the new one in its place.
    newPosition = currentBallObj->localPosition();
    currentBallObj->destroy();
    SpawnBall();
    kit::burst(newPosition, {.kind = kit::Burst::Sparkles});
}

void BallSpawnManager::SpawnNewBallevents() {
    const std::string step = "GetBallWithReward" + std::to_string(currentBall);
    sendGameEvent("PingBall", step);
    FirebaseInitialize::LogEventGame("PingBall_" + step);
}

void BallSpawnManager::ShowBallSelectionScreen(bool show) {
    kit::show(ballSelectionWindow, show);
    if (!show) return;
    ShowBalls();
    if (!vlg) return;
    // The fitter and the column are built disabled, so they are run by hand here, after
    // ShowBalls() has settled which buttons take up room.
    vlg->object().require<SizeFitter>().layOut();
    vlg->layOut();
}

void BallSpawnManager::ShowBalls() {
    ballsButtonInSelection.front()->setActive(true);
    for (int skin = 1; skin < std::ssize(ballsButtonInSelection); ++skin) {
        const std::string key = unlockedKey(skin);
        if (settings::has(key)) ballsButtonInSelection[skin]->setActive(settings::getInt(key) == 1);
    }
}

void BallSpawnManager::OnClickBallButtonFromSelectionBall(int skin) {
    currentBall = skin;
    SpawnNewBall();
    ShowGlassObject();
    ShowBallSelectionScreen(false);
}

void GlassController::onTriggerEnter(Collider2D& other) {
    // From a landing until finishLanding(), once keeps further contacts from scoring.
    if (once || !other.object().hasTag("Ball") || object().name() != glassMouthName) return;
    once = true;
    // currentBallObj moves on to the new ball here, so a skin won during the delay replaces that
    // one and not the ball in the glass.
    ballSpawnManager->SpawnNewBall();
    objToDestroy = other.object();
    ++ballSpawnManager->counterNum;
    ballSpawnManager->SetCounterText();
    Particle->object().setPosition(object().position());
    Particle->play();
    kit::floatText(object(), "+1", {.size = 110});
    SoundManager::Instance->PlayCardMatched();
    GameUiController::Ins->TapPopVibrate();
    after(landingSeconds, &GlassController::finishLanding);
}

void GlassController::finishLanding() {
    if (objToDestroy) objToDestroy->destroy();
    once = false;
    ballSpawnManager->ShowGlassObject();
}

void PingBallRewarded::start() {
    if (settings::getInt(objName, def) != 1 || settings::getInt(rewardUnlock) == 1) object().setActive(false);
    // A claim also leads here, when a timer is already running; without the stop there would be
    // two.
    showings_.stop();
    showings_ = every(offerInterval, firstOfferDelay, callback(*this, &PingBallRewarded::swingIn));
}

void PingBallRewarded::swingIn() {
    // A showing takes 0.5 s to swing in, 4 s in view and 0.5 s to swing out, so the flag is clear
    // again before the next one comes after 6 s.
    if (std::exchange(isShow, true)) return;
    tween::rotate(parent, 0.f, swingSeconds)
        .ease(Ease::InBack)
        .unscaled()
        .onComplete(*this, &PingBallRewarded::stayInView);
}

void PingBallRewarded::stayInView() {
    after(offerSeconds, &PingBallRewarded::swingOut);
}

void PingBallRewarded::swingOut() {
    tween::rotate(parent, hiddenAngle, swingSeconds)
        .ease(Ease::InBack)
        .unscaled()
        .onComplete(*this, &PingBallRewarded::rest);
}

void PingBallRewarded::UnloackBallAfterReward() {
    // The first offer, with index 0, writes newBall1 for the selection window, then its
    // rewardUnlock and its own objName.
    for (const std::string& key : {unlockedKey(index + 1), rewardUnlock, objName}) settings::setInt(key, 1);
    if (objName == firstOfferKey) {
        settings::setInt(secondOfferKey, 1);
        // The scene adds the second offer to the arm right after the first, which makes it child
        // 1.
        parent->child(1).setActive(true);
    } else {
        parent->setActive(false);
    }
    BallSpawnManager::Instance->SpawnBallOnReward(index + 1);
    // Runs after the settings are written, so that its test now hides this offer.
    start();
    swingOut();
}

} // namespace fb::ping_ball
