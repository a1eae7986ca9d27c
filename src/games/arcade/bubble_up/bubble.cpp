/*
 * Moves bubbles upward at a set velocity and pops them on touch. A pop can come from onTouchDown
 * or from update, which tests the first finger on each frame so that a resting or sliding one
 * counts too. Both lead to BubbleBlastFun, which tells BubbleUpScripts.
 */
#include "games/arcade/bubble_up/bubble.hpp"

#include "engine/core/random.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "games/arcade/bubble_up/game.hpp"
#include "shell/shell.hpp"

namespace fb::bubble_up {
namespace {
constexpr float fingerReach = 0.5f;
constexpr std::size_t mostOverlaps = 10;
constexpr float ceilingY = 12;
constexpr float crawlSpeed = 0.05f;
constexpr int popMilliseconds = 55;
} // namespace

void BubbleBlast::InScreaseSpeed(float Speed) {
    object().setScale(dice().range(0.9f, 1.35f));
    body->setVelocity({0, Speed, 0});
}

void BubbleBlast::SlowDownOnOverScreen() {
    ResumeToConTinuse(crawlSpeed);
}

void BubbleBlast::ResumeToConTinuse(float Speed) {
    if (!CanBlast) body->setVelocity({0, Speed, 0});
}

void BubbleBlast::BubbleBlastFun() {
    // Both touch paths may report the same finger, and the exchange lets only the first one score.
    if (std::exchange(CanBlast, true)) return;
    body->stop();
    picture->setEnabled(false);
    SoundManager::Instance->playBubbleBlastSound();
    GameUiController::Ins->TapVibrateCustom(popMilliseconds);
    spray->play();
    BubbleUpScripts::Instance->OnBubblePopped();
    collider->setEnabled(false);
}

void BubbleBlast::update() {
    if (CanBlast) return;
    if (const auto touches = input::touches(); !touches.empty()) {
        if (GameManager::Instance->StopPlay) return;
        if (isUnder(touches.front().position)) BubbleBlastFun();
    }
    // Refs to the bubble become empty, which is why SpawnBubble sweeps its list before use.
    if (object().position().y > ceilingY) object().destroy();
}

void BubbleBlast::onTouchDown() {
    if (!GameManager::Instance->StopPlay) BubbleBlastFun();
}

bool BubbleBlast::isUnder(Vec2 screenPoint) const {
    auto overlapResults = physics3d::overlapSphere({Camera::main().screenToWorld(screenPoint), 0}, fingerReach);
    // Only the first ten overlaps are looked at, so in a denser crowd this can miss a bubble.
    overlapResults.resize(std::min(overlapResults.size(), mostOverlaps));
    return std::ranges::count(overlapResults, collider.get()) > 0;
}

Routine BubbleBlastAuto::riseAndPop() {
    object().setScale(dice().range(0.4f, 0.65f));
    body->setVelocity({0, 2, 0});
    co_await seconds(0.5f);
    // By now it has risen one unit, 2 * 0.5. The spray then drifts on at half the speed.
    picture->setEnabled(false);
    body->setVelocity({0, 1, 0});
    spray->play();
}

Routine BubbleUpOnWin::showInTurn() {
    for (const Ref<Object>& next : objects) {
        next->setActive(true);
        co_await seconds(1);
    }
}

} // namespace fb::bubble_up
