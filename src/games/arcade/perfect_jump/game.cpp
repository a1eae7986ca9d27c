/*
 * Runs a one-button jumping game along an endless row of platforms. A press in update throws the
 * square; PerfectJumPlayer judges the landing by its distance from the platform's centre, then
 * scores or ends the game, and settleOn clears inAir to allow the next jump. New platforms are
 * laid ahead of the camera, which follows the square only to the right, and old ones destroy
 * themselves behind it.
 */
#include "games/arcade/perfect_jump/game.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/core.hpp"
#include "engine/input/input.hpp"
#include "engine/render/render.hpp"
#include "games/arcade/perfect_jump/audio.hpp"
#include "kit/effects.hpp"

namespace fb::perfect_jump {
namespace {

const Vec3 cameraHome{0, 0, -10};
const Vec2 firstPlatform{-1.5f, -1.5f};
const Vec2 secondPlatform{1, -0.5f};
const Vec2 squareHome{-1.5f, -0.8f};
const Vec2 jumpForce{95, 440};
constexpr float fallGravity = 3;
constexpr float largestStep = 1.25f;
constexpr float perfectReach = 0.05f;
constexpr float safeReach = 0.45f;
constexpr float fallenY = -10;

} // namespace

void PerfectJumGameManager::awake() {
    if (Instance) return object().destroy();
    Instance = this;
}

void PerfectJumGameManager::start() {
    screenSize = Vec3{cam->screenToWorld(screen::size()), 0};
    physics2d::setGravity({0, -9.81f});
    CreateScene();
}

void PerfectJumGameManager::update() {
    if (!uIManager->isPlaying()) return;
    if (input::pressed()) {
        if (uIManager->IsButton()) return;
        if (!std::exchange(inAir, true)) {
            // Zeroing the velocity first gives every jump the same start.
            playerRigidbody2D->setVelocity({0, 0}).addForce(jumpForce);
            kit::bump(PlayerSprite, 0.25f);
        }
    }
    // At most one platform is added a frame. With screenSize.x at 3 and the camera at x 10, that
    // happens while the last one lies left of 16.
    if (lastObstacle->position().x < cam->object().position().x + 2 * screenSize.x) CreateNewObstacle();
}

void PerfectJumGameManager::CreateScene() {
    cam->object().setPosition(cameraHome);
    inAir = false;
    player->setPosition(squareHome).setAngle(0);
    playerRigidbody2D->setType(BodyType::Dynamic).setGravityScale(fallGravity).stop();
    PlayerSprite->object().setActive(true);
    PlayerTrails->setEnabled(true);
    // Cleared after the square has been moved, or the trail could show the move home.
    PlayerTrails->clear();

    // Index 0 marks the starting platform, which gives no score. The index has to be set before
    // each placePlatform, which copies it.
    obstacleIndex = 0;
    placePlatform(firstPlatform);
    ++obstacleIndex;
    placePlatform(secondPlatform);
    CreateNewObstacle();
}

void PerfectJumGameManager::CreateNewObstacle() {
    ++obstacleIndex;
    const Vec2 last = lastObstacle->position();
    // Stays within 1.25 of the last height before clamping: after -0.5 it lies between -1.75 and
    // 0.75.
    const float height = dice().range(last.y - largestStep, last.y + largestStep);
    placePlatform({last.x + xDistanceBetweenObstacles, std::clamp(height, minYObstaclePosition, maxYObstaclePosition)});
}

void PerfectJumGameManager::placePlatform(Vec2 at) {
    lastObstacle = newObstacle = instantiate(platformTemplate, Vec3{at, 0});
    auto& platform = newObstacle->require<Obstacle>();
    platform.index = obstacleIndex;
    platform.look->color = GetRandomColor();
}

Color PerfectJumGameManager::GetRandomColor() const {
    return dice().pick(obstacleColors);
}

void PerfectJumGameManager::GameOver() {
    // A missed landing ends the game, and the square may then fall out of view and call this
    // again.
    if (!uIManager->isPlaying()) return;
    AudioManager::Instance->PlayEffects(AudioManager::Instance->gameOver);
    uIManager->ShowGameOver();
    scoreManager->UpdateScoreGameover();
}

void PerfectJumGameManager::PlayPerfect() {
    perfectAnimator->play("Show");
}

void PerfectJumGameManager::RestartGame() {
    if (uIManager->gameState == GameStates::PAUSED) clock::setTimeScale(1);
    uIManager->ShowGameplay();
    inAir = false;
    cam->object().setPosition(cameraHome);
    AudioManager::Instance->PlayMusic(AudioManager::Instance->gameMusic);
    scenes::reload();
}

void Obstacle::onLeftView() {
    const Vec2 at = object().position();
    // A platform that leaves the view ahead of the camera is kept, unless it has fallen below -10,
    // since the square may still have to land on it.
    if (at.x < PerfectJumGameManager::Instance->cam->object().position().x || at.y < fallenY) object().destroy();
}

void PerfectJumPlayer::onCollisionEnter(const Collision2D& collision) {
    if (!collision.hasTag(platformTag)) return;
    const auto& platform = collision.object().require<Obstacle>();
    if (platform.index == 0) return settleOn(platform);

    AudioManager::Instance->PlayEffects(AudioManager::Instance->hit);
    const float miss = std::abs(platform.object().position().x - object().position().x);
    rb->stop();
    // A miss of 0.5 ends the game, one of 0.3 scores 1 point, and one of 0.03 is perfect and
    // scores 2.
    if (miss > safeReach) return PerfectJumGameManager::Instance->GameOver();

    score(platform.object(), miss < perfectReach);
    object().setAngle(0);
    Body2D& footing = platform.object().require<Body2D>();
    // The platform now falls straight down, so the player cannot wait on it for long.
    footing.setType(BodyType::Dynamic).setGravityScale(fallGravity).setFreeze({.x = true, .rotation = true});
    settleOn(platform);
}

void PerfectJumPlayer::score(Object& platform, bool perfect) {
    PerfectJumGameManager& game = *PerfectJumGameManager::Instance;
    if (perfect) {
        AudioManager::Instance->PlayEffects(AudioManager::Instance->perfect);
        object().setPosition(Vec2{platform.position().x, object().position().y});
        game.PlayPerfect();
    }
    game.scoreManager->UpdateScore(perfect ? 2 : 1);
    kit::burst(platform, {.kind = perfect ? kit::Burst::Sparkles : kit::Burst::Drops, .colors = {colors::white}});
}

void PerfectJumPlayer::settleOn(const Obstacle& platform) {
    PerfectJumGameManager::Instance->inAir = false;
    spriteRenderer->color = TrailRenderer->color = platform.look->color;
}

void PerfectJumPlayer::onLeftView() {
    // Holds the square where it left the view. CreateScene undoes this and the two steps below.
    rb->setType(BodyType::Static);
    spriteRenderer->object().setActive(false);
    TrailRenderer->setEnabled(false);
    PerfectJumGameManager::Instance->GameOver();
}

void CameraFollowTarget::fixedUpdate() {
    if (!uIManager->isPlaying()) return;
    const float lag = TargetXFollow->position().x + xOffset - object().position().x;
    // Closes part of the lag: with a lag of 2, a speed of 5 and a step of 0.02 seconds, the camera
    // moves 2 * 0.1 = 0.2. The clamp keeps a long step from overshooting.
    if (lag > 0) object().moveBy(Vec2{lag * clamp01(speed * clock::delta()), 0});
}

} // namespace fb::perfect_jump
