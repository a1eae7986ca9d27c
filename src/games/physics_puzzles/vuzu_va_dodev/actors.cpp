/*
 * Runs the level's moving cast: enemies that die at a crushing touch, platforms that travel back
 * and forth, and wheels that wait for the line. An enemy is on the shared EnemyList while it is
 * enabled, and its death has the game manager check whether that list is empty. When the line is
 * complete, a hanging wheel is released and starts the countdown to failure; a wheel that is a
 * platform enables its elevator instead.
 */
#include "games/physics_puzzles/vuzu_va_dodev/actors.hpp"

#include "engine/tween/tween.hpp"
#include "games/physics_puzzles/vuzu_va_dodev/common.hpp"
#include "games/physics_puzzles/vuzu_va_dodev/game_manager.hpp"
#include "games/physics_puzzles/vuzu_va_dodev/level_manager.hpp"
#include "games/physics_puzzles/vuzu_va_dodev/sound_manager.hpp"
#include "kit/showing.hpp"
#include "tuning/app_constants.hpp"

namespace fb::vuzu_va_dodev {

namespace {

constexpr float idleInterval = 5;
constexpr float dyingSeconds = 0.05f;
constexpr float dyingTimeScale = 0.9f;

} // namespace

void DrawEnemy::awake() {
    // The index goes to AppConstants because OnGameStarts picks the child to show by it.
    AppConstants->currentCharacterIndex = storedSkin(keys::selectedSkin);
    _animator = object().child(AppConstants->currentCharacterIndex).child(0).get<Animator>();
    rb2D = object().require<Body2D>();
}

void DrawEnemy::onEnable() {
    DrawGameManager::EnemyList->emplace_back(*this);
    DrawGameManager::OnGameStarts->subscribe(*this, &DrawEnemy::OnGameStarts);
    DrawGameManager::OnNewEnemyUnlocked->subscribe(*this, &DrawEnemy::OnNewEnemyUnlocked);
    DrawGameManager::OnGameComplete->subscribe(*this, &DrawEnemy::OnGameCompletes);
}

void DrawEnemy::onDisable() {
    // Expired references go out along with this enemy, since one left behind would keep the list
    // from becoming empty and the level from being won.
    std::erase_if(*DrawGameManager::EnemyList, [this](const auto& enemy) { return !enemy || enemy.get() == this; });
    DrawGameManager::OnGameStarts->unsubscribe(*this);
    DrawGameManager::OnNewEnemyUnlocked->unsubscribe(*this);
    DrawGameManager::OnGameComplete->unsubscribe(*this);
    // Here, so that time also recovers when the scene is left in mid-death.
    if (isInteracted) clock::setTimeScale(1);
}

void DrawEnemy::OnGameStarts() {
    object().child(AppConstants->currentCharacterIndex).setActive(true);
    idling_ = every(idleInterval, 0, callback(*this, &DrawEnemy::playIdle));
}

void DrawEnemy::playIdle() {
    // The first call fires Roaster, the later ones Idle.
    if (_animator) _animator->setTrigger(std::exchange(firstTime, false) ? "Roaster" : "Idle");
}

void DrawEnemy::OnNewEnemyUnlocked(int indexId) {
    playSound(&Sfx::characterShown);
    // The last child is not a skin and keeps its state: with seven children, i runs from 0 to 5.
    for (int i = 0; i < object().childCount() - 1; ++i) object().child(i).setActive(i == indexId);
    appearParticles->setActive(true);
    after(1.5f, callback(appearParticles, &Object::setActive, false));
}

void DrawEnemy::onCollisionEnter(const Collision2D& collision) {
    // The flag lets the death start only once, however many crushing things touch the enemy before
    // it is gone. onDisable reads it too, to restore the time scale.
    if (isInteracted || !collision.hasTag(crushingTag)) return;
    isInteracted = true;
    clock::setTimeScale(dyingTimeScale);
    playSound(&Sfx::enemyHitSfx, 0.5f);
    if (auto* crusher = collision.object().get<Body2D>()) crusher->setMass(1).setAngularDamping(2);
    (*DrawGameManager::OnEnemyHit)();
    rb2D->setType(BodyType::Dynamic);
    instantiate(explodeParticles, object().position());
    playHaptic(Haptic::LightImpact);
    after(dyingSeconds, &DrawEnemy::die);
}

void DrawEnemy::die() {
    playSound(&Sfx::enemyDieSound, 0.3f);
    // Destruction waits for the frame's end; hiding takes the enemy off the list ahead of the check.
    object().setActive(false).destroy();
    DrawGameManager::Instance().CheckLevelComplete();
}

void ElevatorScript::fixedUpdate() {
    rb->setVelocity(isVerticalMovement ? Vec2{0, speed} : Vec2{speed, 0});
}

// Only the sign of speed turns the platform, because fixedUpdate applies it at each physics step;
// movementSpeed never reaches the body and serves to choose the next wait. With speed 1, the first
// leg runs at 1 for forwardDuration; then speed becomes -1 and the wait backwardDuration.
Routine ElevatorScript::MoveWithDelay(float duration, float movementSpeed) {
    while (true) {
        co_await seconds(duration);
        rb->setVelocity({0, 0});
        co_await seconds(0.1f);
        const bool wentForward = isHorizontalReverse ? movementSpeed < 0 : movementSpeed > 0;
        duration = wentForward ? backwardDuration : forwardDuration;
        movementSpeed = wentForward ? -speed : speed;
        speed = -speed;
    }
}

void ElevatorScript::StopMovement() {
    stopRoutines();
    rb->setVelocity({0, 0});
}

void Wheel::awake() {
    if (!isMovingPlatform && isHangingInAir) spRenderer->color = colors::white.withAlpha(0.5f);
}

void Wheel::onEnable() {
    DrawGameManager::OnLineDrawingComplete->subscribe(*this, &Wheel::OnLineDrawComplete);
    if (isMovingPlatform && myElevatorScript) myElevatorScript->setEnabled(true);
}

void Wheel::onDisable() {
    DrawGameManager::OnLineDrawingComplete->unsubscribe(*this);
}

void Wheel::OnLineDrawComplete() {
    if (isMovingPlatform) {
        if (myElevatorScript) myElevatorScript->setEnabled(true);
        return;
    }
    isLineDrawComplete = true;
    tween::punchScale(spRenderer, object().scale() * 0.05f, 0.5f, {.vibrato = 1});
    spRenderer->color = colors::white;
    after(0.25f, &Wheel::ReleaseWheel);
}

void Wheel::ReleaseWheel() {
    // A tap also leads here, and before the line is drawn it must not drop the wheel.
    if (!isLineDrawComplete) return;
    kit::show(wheelHandIndicator, false);
    // Starts the level's own time limit, after which a surviving enemy means failure.
    DrawGameManager::Instance().IsObjectDropCompleted(LevelScript::Instance().levelFailedCheckTimeDur);
    rb2d->setType(BodyType::Dynamic);
    spRenderer->color = colors::white;
}

} // namespace fb::vuzu_va_dodev
