/*
 * Runs the pinball table: a press swings a flipper, a ball that meets the target scores and brings
 * up the next one, and a round ends when the last ball drains or the target's ring fills. The ball
 * reports its own contacts to the game manager, which keeps the list of balls, the target and the
 * difficulty, while the score and sounds sit in their own managers. The screens poll the score and
 * the gameOver flag each frame. The first round waits for the play button; later ones reload the
 * scene, and start then begins play by itself.
 */
#include "games/arcade/pinball/game.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/screen.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/image.hpp"
#include "kit/showing.hpp"

namespace fb::pinball {
namespace {

using Sounds = PinBallSoundManager;

constexpr float launchShift = 0.2f;
constexpr float panelDelay = 1;
constexpr float restartDelay = 0.2f;

// Takes a pointer to a member so that the sound is picked from the live manager, whose own counter
// PlaySound must change; a copy would not be counted.
void play(Sound Sounds::* sound) {
    Sounds::Instance->PlaySound(*Sounds::Instance.*sound);
}

} // namespace

void PinBallGameManager::start() {
    PinBallScoreManager::Instance->Reset();
    applyRandomTheme();
    if (*PinBallUIManager::firstLoad) return;
    StartGame();
    CreateBall();
}

void PinBallGameManager::update() {
    if (gameOver || *PinBallUIManager::firstLoad) return;
    if (input::pressed()) play(&Sounds::flipping);
    if (!input::held()) return;
    // The exact middle counts as right, and one side can be driven at a time. The torque is
    // applied again in each frame of the hold, with opposite signs because the flippers mirror
    // each other.
    if (input::position().x >= screen::width() / 2) {
        AddTorque(*rightFlipperRigid, -torqueForce);
    } else {
        AddTorque(*leftFlipperRigid, torqueForce);
    }
}

void PinBallGameManager::StartGame() {
    setState(GameStatePinBall::Playing);
    CreateTarget();
}

void PinBallGameManager::CreateBall() {
    listBall.emplace_back(instantiate(ballPrefab, ballPoint->position()));
}

void PinBallGameManager::CreateTarget() {
    if (gameOver) return;
    // The old countdown has to stop here, or it would run out later and end the game although its
    // target was hit.
    targetTimer_.stop();
    kit::show(currentTargetPoint, false);
    std::vector<Object*> others = targetPointManager->children();
    // Leaves the point just used out of the draw, so the next target appears somewhere else. In
    // the first call there is no current point and all of them take part.
    std::erase(others, currentTargetPoint.get());
    currentTargetPoint = dice().pick(others)->setActive(true);
    // The points live on the canvas, so their screen position is turned into a world position for
    // the target.
    currentTarget = instantiate(targetPrefab, Vec3{Camera::main().screenToWorld(currentTargetPoint->position()), 0});
    targetTimer_ = run(Processing());
}

Routine PinBallGameManager::Processing() {
    const Ref<Image> ring = currentTargetPoint->require<Image>();
    // The ring shows the share of time used: 5 seconds into a limit of 20 it is a quarter full.
    for (float elapsed = 0; elapsed < targetAliveTime; elapsed += clock::delta()) {
        ring->setFillAmount(elapsed / targetAliveTime);
        co_await nextFrame();
    }
    // Losing the last ball ends the game without stopping this countdown, so a late finish must
    // not end it a second time.
    if (gameOver) co_return;
    for (const Ref<Object>& ball : listBall) ball->require<PinBallBallController>().Exploring();
    endGame();
}

void PinBallGameManager::CheckAndUpdateValue() {
    const int score = PinBallScoreManager::Instance->Score;
    // Called after each single point, so no multiple is skipped and 0 is not seen. From 20 seconds
    // the limit falls by 2 at every tenth point, to 4 at 80 points, and then stays at the minimum
    // of 3 from 90 on. At 30 points both this step and the extra ball apply.
    if (score % scoreToIncreaseDifficulty == 0) {
        applyRandomTheme();
        if (obstacleCounter < obstacleManager->childCount()) obstacleManager->child(obstacleCounter++).setActive(true);
        targetAliveTime = std::max<float>(targetAliveTime - targetAliveTimeDecreaseValue, minTargetAliveTime);
    }
    if (score % scoreToAddedBall == 0) CreateBall();
}

void PinBallGameManager::CheckGameOver(Object& ball) {
    std::erase(listBall, Ref(ball));
    if (listBall.empty()) endGame();
}

void PinBallGameManager::burstTarget() {
    // Colour and position are read before the target is destroyed below.
    hitGold.colors = {kit::amber.light * currentTarget->getInChildren<SpriteRenderer>()->color};
    kit::burst(currentTarget->position(), hitGold);
    currentTarget->destroy();
}

void PinBallGameManager::endGame() {
    play(&Sounds::gameOver);
    // Set before anything is announced; from here on CreateTarget, the flippers and the balls'
    // contacts do nothing.
    gameOver = true;
    currentTargetPoint->setActive(false);
    burstTarget();
    GameOver();
}

void PinBallGameManager::setState(GameStatePinBall state) {
    const GameStatePinBall old = std::exchange(_gameState, state);
    // Listeners hear of real changes only, and _gameState already holds the new value when they
    // are called.
    if (old != state) (*GameStateChanged)(state, old);
}

void PinBallGameManager::applyRandomTheme() {
    const Color theme = dice().pick(backgroundColor);
    for (const auto& part : {ushapeSpriteRenderer, backgroundSpriteRenderer, fenceSpriteRenderer,
                             leftFlipperSpriteRenderer, rightFlipperSpriteRenderer}) {
        part->color = theme;
    }
}

void PinBallBallController::awake() {
    gameManager = deref(findTagged(managerTag)).require<PinBallGameManager>();
    // The ball point lies straight above the middle bumper, so a small shift to a random side
    // makes the ball glance off it.
    object().moveBy(Vec2{dice().chance(0.5f) ? -launchShift : launchShift, 0});
}

void PinBallBallController::onCollisionEnter(const Collision2D& collision) {
    if (gameManager->gameOver) return;
    if (collision.hasTag(bumperTag)) {
        play(&Sounds::tick);
        kit::bump(collision.object().child(0), 0.3f);
    } else if (collision.hasTag(drainTag)) {
        play(&Sounds::eploring);
        gameManager->CheckGameOver(object());
        Exploring();
    }
}

void PinBallBallController::onTriggerEnter(Collider2D& other) {
    // Two balls may reach a target in one step.
    if (!other.object().hasTag(targetTag) || other.isDoomed() || gameManager->gameOver) return;
    play(&Sounds::hitGold);
    PinBallScoreManager::Instance->AddScore(1);
    // The order of these steps counts: the time limit is shortened before the next countdown
    // begins, and the old target is burst before CreateTarget puts a new one in currentTarget.
    gameManager->CheckAndUpdateValue();
    kit::floatText(other.object().position(), "+1");
    gameManager->burstTarget();
    gameManager->CreateTarget();
}

void PinBallBallController::Exploring() {
    gameManager->die.colors = {spriteRenderer->color};
    kit::burst(object().position(), gameManager->die);
    object().destroy();
}

void PinBallUIManager::update() {
    score->setNumber(PinBallScoreManager::Instance->Score);
    bestScore->setNumber(PinBallScoreManager::Instance->HighScore);
    // The flag is touched only once gameOver is true, since the left side decides first. The first
    // such frame finds it false and goes on; later frames return, so the panel is scheduled once.
    if (!gameManager->gameOver || std::exchange(hasCheckedGameOver, true)) return;
    title->setText("Game Over");
    after(panelDelay, &PinBallUIManager::ShowButtons);
}

void PinBallUIManager::HandlePlayButton() {
    play(&Sounds::clickButton);
    // The first press clears firstLoad and starts play on the table already built. Any later press
    // finds it false and reloads the scene instead.
    if (!std::exchange(*firstLoad, false)) {
        run(Restart());
        return;
    }
    HideAllButtons();
    gameManager->StartGame();
    gameManager->CreateBall();
}

void PinBallUIManager::ShowButtons() {
    buttons->setActive(true);
    score->object().parent()->setActive(false);
    scoreInScoreBg->setNumber(PinBallScoreManager::Instance->Score);
    if (!PinBallScoreManager::Instance->HasNewHighScore) return;
    play(&Sounds::rewarded);
    kit::celebrate();
}

void PinBallUIManager::HideAllButtons() {
    buttons->setActive(false);
    score->object().parent()->setActive(true);
}

Routine PinBallUIManager::Restart() {
    co_await seconds(restartDelay);
    scenes::load(scenes::activeName());
}

} // namespace fb::pinball
