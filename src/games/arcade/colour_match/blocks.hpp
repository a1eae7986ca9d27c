#pragma once

#include "engine/assets/audio_clip.hpp"
#include "engine/core/template.hpp"
#include "engine/physics2d/physics2d.hpp"

namespace fb::colour_match {

/// Drops blocks from the top of the view.
class ColorMatchSpawnManager : public Component {
public:
    void Reset();

    std::vector<Template> blockTemplates;
    float spawnYOffset = 0.1f;
    float startDelay = 3;
    /// Seconds between two blocks.
    float spawnRate = 1.5f;
    float gameTime = 0;

private:
    void start() override;
    void update() override;

    float defaultSpawnRate = 1.5f;
    float countdown = 0;
    float spawnTime = 0;
    Vec3 spawnPoint{0};
};

/// Shortens the gap between blocks every minute. The last step may pass the minimum.
class ColorMatchDificulties : public Component {
public:
    Ref<ColorMatchSpawnManager> SM;
    float decreaseEvery = 60;
    float decreaseRate = 0.15f;
    float minSpawnRate = 0.5f;

private:
    void start() override { decreaseTime = decreaseEvery; }
    void update() override;

    float decreaseTime = 0;
};

/// A block, which scores on a side with its own tag and ends the game on any other.
class ColorMatchSpawnPrefab : public Component, public ContactListener2D {
public:
    std::vector<AudioClip> hitSounds;
    std::vector<AudioClip> gameOverSounds;

private:
    void onCollisionEnter(const Collision2D& collision) override;
};

} // namespace fb::colour_match
