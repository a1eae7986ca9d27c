#pragma once

#include "engine/core/color.hpp"
#include "engine/core/template.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "games/arcade/perfect_jump/screens.hpp"

namespace fb {
class Animator;
class Camera;
class SpriteRenderer;
class TrailRenderer;
} // namespace fb

namespace fb::perfect_jump {

inline constexpr const char* platformTag = "Obstacle";

/// Lays the platforms out ahead of the square, makes it jump, and ends the run.
class PerfectJumGameManager : public Component {
public:
    static inline Ref<PerfectJumGameManager> Instance;

    void CreateScene();
    void CreateNewObstacle();
    Color GetRandomColor() const;
    void GameOver();
    void PlayPerfect();
    /// Reloads the scene, and so ends at the main menu.
    void RestartGame();

    Ref<PerfectJumpUIManager> uIManager;
    Ref<PerfectJumpScoreManager> scoreManager;
    Ref<Object> player;
    Ref<Body2D> playerRigidbody2D;
    Ref<SpriteRenderer> PlayerSprite;
    Ref<TrailRenderer> PlayerTrails;
    Template platformTemplate;
    Ref<Camera> cam;
    Ref<Animator> perfectAnimator;
    float minYObstaclePosition = -4;
    float maxYObstaclePosition = 2;
    std::vector<Color> obstacleColors;
    float xDistanceBetweenObstacles = 2.5f;
    Ref<Object> lastObstacle;
    Ref<Object> newObstacle;
    /// The screen's top right corner in the world, at the start.
    Vec3 screenSize{0};
    int obstacleIndex = 0;
    bool inAir = false;

private:
    void awake() override;
    void start() override;
    void update() override;
    void placePlatform(Vec2 at);
};

/// A platform, which is removed once it has been left behind or has fallen.
class Obstacle : public Component {
public:
    void onLeftView();

    int index = 0;
    Ref<SpriteRenderer> look;
};

/// The square, which judges its own landings.
class PerfectJumPlayer : public Component, public ContactListener2D {
public:
    void onLeftView();

    Ref<SpriteRenderer> spriteRenderer;
    Ref<Body2D> rb;
    Ref<fb::TrailRenderer> TrailRenderer;

private:
    void onCollisionEnter(const Collision2D& collision) override;
    void score(Object& platform, bool perfect);
    void settleOn(const Obstacle& platform);
};

/// Follows the square to the right, and never back.
class CameraFollowTarget : public Component {
public:
    Ref<Object> TargetXFollow;
    float speed = 6;
    float xOffset = 0;
    Ref<PerfectJumpUIManager> uIManager;

private:
    void fixedUpdate() override;
};

} // namespace fb::perfect_jump
