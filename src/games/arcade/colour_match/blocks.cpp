/*
 * Drops blocks at a shrinking interval and judges each one when it hits something. The spawner
 * adds up its own clock in gameTime and drops a random block once that passes spawnTime; the
 * difficulty script reads the same clock and lowers the spawner's spawnRate. A block that lands
 * has the game manager either score or end the game, and an ended game stops both the drops and
 * the speeding up.
 */
#include "games/arcade/colour_match/blocks.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/random.hpp"
#include "engine/core/screen.hpp"
#include "engine/render/camera.hpp"
#include "games/arcade/colour_match/game.hpp"

namespace fb::colour_match {

void ColorMatchSpawnManager::start() {
    const Vec2 top = Camera::main().screenToWorld(screen::size() * Vec2{0.5f, 1});
    spawnPoint = {top.x, top.y + spawnYOffset, 0};
    // Taken before Reset, which copies it back into spawnRate.
    defaultSpawnRate = spawnRate;
    Reset();
}

void ColorMatchSpawnManager::Reset() {
    gameTime = 0;
    spawnTime = startDelay;
    countdown = startDelay;
    spawnRate = defaultSpawnRate;
}

void ColorMatchSpawnManager::update() {
    if (countdown > 0) countdown -= clock::delta();
    gameTime += clock::delta();
    if (ColorMatchGameManager::Instance->gameOver || gameTime <= spawnTime) return;
    instantiate(dice().pick(blockTemplates), spawnPoint);
    spawnTime = gameTime + spawnRate;
}

void ColorMatchDificulties::update() {
    if (ColorMatchGameManager::Instance->gameOver || SM->spawnRate <= minSpawnRate) {
        decreaseTime = decreaseEvery;
    } else if (SM->gameTime > decreaseTime) {
        // With the defaults, six steps take the gap from 1.5 to 0.6 seconds, and a seventh, to
        // 0.45, is the last.
        SM->spawnRate -= decreaseRate;
        decreaseTime = SM->gameTime + decreaseEvery;
    }
}

void ColorMatchSpawnPrefab::onCollisionEnter(const Collision2D& collision) {
    ColorMatchGameManager& game = *ColorMatchGameManager::Instance;
    if (collision.hasTag(object().tag())) {
        game.AddScore(object().tag());
        game.PlaySound(dice().pick(hitSounds));
    } else {
        game.PlaySound(dice().pick(gameOverSounds));
        game.GameOver(true);
    }
    object().setActive(false).destroy();
}

} // namespace fb::colour_match
