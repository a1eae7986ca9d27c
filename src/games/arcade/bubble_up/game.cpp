/*
 * Paces the bubbles and turns pops into health and score. Each spawn costs health, and the gap
 * between spawns shrinks to a fixed minimum, while pops give health back through OnBubblePopped.
 * When a spawn empties the bar, endGame stops the spawning, slows the bubbles and opens the panel,
 * from which ConTinuseAfterReward can resume the same run with its score.
 */
#include "games/arcade/bubble_up/game.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/random.hpp"
#include "engine/settings/settings.hpp"
#include "kit/effects.hpp"
#include "monetization/monetization.hpp"
#include "shell/shell.hpp"

namespace fb::bubble_up {
namespace {
constexpr const char* gameName = "BubbleUp";
constexpr float shortestGap = 0.3f;
constexpr float topSpeed = 8;
constexpr float speedAfterContinue = 4;
constexpr float spawnY = -5;
constexpr float spawnReach = 2;
constexpr float lowHealth = 0.3f;
} // namespace

void BubbleUpScripts::start() {
    currentSpawnRate = initialSpawnRate;
    currentBubbleSpeed = initialBubbleSpeed;
    nextSpawnTime = clock::now() + currentSpawnRate;
    setHealth(maxHealth);
    for (const auto& bubble : Obj) bubble->InScreaseSpeed(currentBubbleSpeed);
    setScore(0);
    StopSpowning = true;
    GameUiController::Ins->OnSceneLoaded(scenes::activeName());
}

void BubbleUpScripts::update() {
    if (!StopSpowning || clock::now() < nextSpawnTime) return;
    SpawnBubble();
    currentBubbleSpeed += speedIncrease;
    // Uses the gap before it is shortened, so with the defaults the waits run 1, 1, 0.9, 0.8 and
    // so on down to 0.3 s.
    nextSpawnTime = clock::now() + currentSpawnRate;
    currentSpawnRate = std::max(currentSpawnRate - spawnRateIncrease, shortestGap);
}

void BubbleUpScripts::SpawnBubble() {
    std::erase_if(Obj, [](const Ref<BubbleBlast>& bubble) { return !bubble; });
    // The drain comes first, so the spawn that empties the bar adds no bubble. A pop returns 0.1
    // against 0.05 for a spawn, so popping every second bubble holds the bar level.
    setHealth(std::max(currentHealth - healthDecrease, 0.f));
    if (currentHealth <= 0) {
        endGame();
        return;
    }
    const Vec3 at{dice().range(-spawnReach, spawnReach), spawnY, 0};
    auto& bubble = instantiate(dice().pick(bubbleTemplates), at, noRotation, Parent).require<BubbleBlast>();
    Obj.emplace_back(bubble);
    currentBubbleSpeed = std::min(currentBubbleSpeed, topSpeed);
    bubble.InScreaseSpeed(currentBubbleSpeed);
}

void BubbleUpScripts::endGame() {
    StopSpowning = false;
    // SpawnBubble has just swept the list, so no ref is empty here. ConTinuseAfterReward has to
    // test, since bubbles can leave the top while the panel is open.
    for (const auto& bubble : Obj) bubble->SlowDownOnOverScreen();
    SoundManager::Instance->playBubbleGameOverSound();
    // The first game over sets the flag and leaves the button; any later one hides it.
    if (std::exchange(ShowContinuse, true)) GameOverContinuse->setActive(false);

    const int best = settings::getCount(bestKey);
    GameOverScoreBest->setNumber(std::max(best, currentScore));
    // Compared with the old best, before it is overwritten. Equalling it earns no tag.
    BestTag->setActive(currentScore > best);
    if (currentScore > best) {
        settings::setInt(bestKey, currentScore);
        kit::celebrate();
    }
    GameOver->setActive(true);
    GameUiController::Ins->TapPeekVibrate();
    sendGameEvent(gameName, "GameoverPanal", "open");
    FirebaseInitialize::LogEventGame("BubbleUp_GameoverPanal_open");
}

void BubbleUpScripts::OnBubblePopped() {
    AnimText->setTrigger("Scale");
    if (currentHealth < maxHealth) setHealth(currentHealth + healthInecrease);
    setScore(currentScore + scoreIncrease);
}

void BubbleUpScripts::ConTinuseAfterReward() {
    setHealth(maxHealth);
    currentBubbleSpeed = speedAfterContinue;
    GameOver->setActive(false);
    for (const auto& bubble : Obj) {
        if (bubble) bubble->ResumeToConTinuse(speedAfterContinue);
    }
    // If nextSpawnTime has passed while the panel was open, the next update spawns at once. The
    // gap stays as short as it had become.
    StopSpowning = true;
    sendGameEvent(gameName, "ContinuseWithReward");
    FirebaseInitialize::LogEventGame("BubbleUp_CReward");
}

void BubbleUpScripts::Replay() {
    sendGameEvent(gameName, "Replay");
    FirebaseInitialize::LogEventGame("BubbleUp_Replay");
}

void BubbleUpScripts::setHealth(float health) {
    currentHealth = health;
    FillBar->setFillAmount(health);
    FillBar->setHue(health < lowHealth ? kit::coral : kit::mint);
}

void BubbleUpScripts::setScore(int score) {
    currentScore = score;
    scoreText->setNumber(score);
    GameOverScore->setNumber(score);
}

} // namespace fb::bubble_up
